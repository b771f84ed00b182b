#pragma once

#include <SDL.h>

namespace app {

// Dear ImGui over the window's SDL input and its OpenGL context (desktop GL 3.3; the
// packaged backend is built for desktop GL, so a GLES context has no inspector).
class ImguiLayer {
public:
    ImguiLayer() = default;
    ~ImguiLayer();
    ImguiLayer(const ImguiLayer&) = delete;
    ImguiLayer& operator=(const ImguiLayer&) = delete;

    bool init(SDL_Window* window, SDL_GLContext context, float uiScale);
    bool ready() const { return ready_; }

    // Feeds one SDL event; true when the interface takes it (the game should not see it).
    bool processEvent(const SDL_Event& e);
    void beginFrame();
    void endFrame();

private:
    bool ready_ = false;
};

}  // namespace app
