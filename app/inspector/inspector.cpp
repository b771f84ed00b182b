/*
 * Draws a debugging window over the running game and edits the runtime's objects in place. draw
 * rebuilds the window each frame from live scenes, components and assets; a click in the tree sets
 * selected_, which the component panel reads later in the same frame. The controls set flags that
 * shouldStep turns into a yes or no for the game loop. Visibility must change through setOpen,
 * because that also attaches and detaches the wiring log.
 */
#include "app/inspector/inspector.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "app/inspector/field_editor.h"
#include "app/scene_watcher.h"
#include "platform/core/component.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/transform.h"

namespace app {

namespace {

// Call breaks out to the neutral grey at the end; with no default case, compilers can warn when a
// new Kind is left out.
ImVec4 colourOf(WiringLog::Kind k) {
    switch (k) {
        case WiringLog::Kind::Raise:
            return {1.0f, 0.82f, 0.25f, 1};
        case WiringLog::Kind::Reply:
        case WiringLog::Kind::Answer:
            return {0.6f, 0.9f, 0.4f, 1};
        case WiringLog::Kind::NoReply:
        case WiringLog::Kind::Refused:
            return {1.0f, 0.45f, 0.4f, 1};
        case WiringLog::Kind::Call:
            break;
    }
    return {0.85f, 0.85f, 0.85f, 1};
}

}  // namespace

// Repeating the current state does no harm to the log, since attach and detach return early when
// there is nothing to do.
void Inspector::setOpen(bool open) {
    open_ = open;
    // The wiring is recorded only while someone looks.
    if (open_)
        log_.attach();
    else
        log_.detach();
}

bool Inspector::select(const std::string& name) {
    rim::SceneObject* found = nullptr;
    // The visit goes on after a match, so the !found test keeps the first object when names
    // repeat.
    rt_.forEachObject([&](rim::SceneObject& o) {
        if (!found && o.objectName() == name) found = &o;
    });
    // A failed search also clears the previous selection.
    selected_ = rim::Ref<rim::SceneObject>(found);
    // Asks the tree to unfold and scroll to the object; drawNode clears the flag once it has drawn
    // that node.
    scrollToSelected_ = found != nullptr;
    return found != nullptr;
}

rim::SceneObject* Inspector::selected() const {
    return selected_.get();
}

// While paused, reading the step request consumes it, so call this once per frame: after one click
// on Step, a second call would already return false.
bool Inspector::shouldStep() {
    if (!paused_) return true;
    bool step = stepOnce_;
    stepOnce_ = false;
    return step;
}

void Inspector::draw(const SceneWatcher* watcher) {
    if (watcher && !watcher->faults().empty()) drawWatchFaults(*watcher);
    if (!open_) return;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // Position and size are applied only the first time, so the user's own moves and resizes last.
    ImGui::SetNextWindowPos(vp->Pos, ImGuiCond_Once);
    // A third of a wide window, most of a phone-shaped one.
    float w = std::max(std::min(vp->Size.x * 0.62f, 620.0f), std::min(vp->Size.x, 340.0f));
    // A viewport 1920 wide gives max(620, 340) = 620, one of 400 gives max(248, 340) = 340, and
    // one of 300 gives max(186, 300) = 300, so the width never exceeds the viewport.
    ImGui::SetNextWindowSize(ImVec2(w, vp->Size.y * 0.9f), ImGuiCond_Once);
    ImGui::SetNextWindowBgAlpha(0.92f);
    bool keep = true;
    if (ImGui::Begin("Inspector (F1)", &keep)) {
        drawControls();
        if (ImGui::CollapsingHeader("Objects", ImGuiTreeNodeFlags_DefaultOpen)) drawTree();
        if (ImGui::CollapsingHeader("Selected", ImGuiTreeNodeFlags_DefaultOpen)) drawSelected();
        if (ImGui::CollapsingHeader("Variables")) drawVariables();
        if (ImGui::CollapsingHeader("Wiring", ImGuiTreeNodeFlags_DefaultOpen)) drawWiring();
    }
    // End must run even when Begin returned false. The close button is acted on only afterwards,
    // through setOpen, so that the log is detached too.
    ImGui::End();
    if (!keep) setOpen(false);
}

void Inspector::drawControls() {
    ImGui::Checkbox("Pause", &paused_);
    ImGui::SameLine();
    ImGui::BeginDisabled(!paused_);
    if (ImGui::Button("Step")) stepOnce_ = true;
    ImGui::EndDisabled();
    ImGui::SameLine();
    float scale = rt_.time().timeScale();
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 8);
    if (ImGui::SliderFloat("Time scale", &scale, 0.0f, 2.0f, "%.2f"))
        rt_.time().setTimeScale(scale);
    ImGui::Text("frame %lld   game time %.2f s", static_cast<long long>(rt_.time().frameCount()),
                rt_.time().timeAsDouble());
}

void Inspector::drawTree() {
    ImGui::BeginChild("tree", ImVec2(0, ImGui::GetFontSize() * 11), true);
    auto scene = [&](rim::Scene& s) {
        if (!ImGui::TreeNodeEx(&s, ImGuiTreeNodeFlags_DefaultOpen, "%s", s.name().c_str())) return;
        // Only live objects without a parent start here; drawNode reaches the others through their
        // transforms.
        for (const auto& o : s.objects())
            if (o->isAlive() && !o->transform().parent()) drawNode(*o);
        ImGui::TreePop();
    };
    for (const auto& s : rt_.scenes()) scene(*s);
    if (rt_.persistentScene().objectCount() > 0) scene(rt_.persistentScene());
    ImGui::EndChild();
}

void Inspector::drawNode(rim::SceneObject& o) {
    const auto& children = o.transform().children();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanFullWidth;
    if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
    // Open the way down to a selection made by name.
    if (scrollToSelected_ && selected_.get()) {
        // Walks from the selection up to its root and forces this node open if it is on the way.
        // With A > B > C and C selected, A and B open as they are drawn, so C is reached and
        // scrolled to in the same pass.
        for (rim::Transform* t = selected_.get()->transform().parent(); t; t = t->parent())
            if (&t->sceneObject() == &o) ImGui::SetNextItemOpen(true);
    }
    if (!o.activeInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1));
    // The object's address is the ID, so siblings with equal names remain separate nodes.
    bool openNode = ImGui::TreeNodeEx(&o, flags, "%s", std::string(o.objectName()).c_str());
    if (!o.activeInHierarchy()) ImGui::PopStyleColor();
    if (ImGui::IsItemClicked()) selected_ = rim::Ref<rim::SceneObject>(&o);
    if (scrollToSelected_ && selected_.get() == &o) {
        ImGui::SetScrollHereY();
        scrollToSelected_ = false;
    }
    if (!openNode) return;
    for (rim::Transform* c : children) drawNode(c->sceneObject());
    ImGui::TreePop();
}

void Inspector::drawSelected() {
    rim::SceneObject* o = selected_.get();
    if (!o) {
        ImGui::TextDisabled("Click an object in the tree.");
        return;
    }
    bool active = o->activeSelf();
    // The box shows the object's own flag, while the tree greys by activeInHierarchy, so a ticked
    // object under an inactive parent still looks grey.
    if (ImGui::Checkbox(std::string(o->objectName()).c_str(), &active)) o->setActive(active);
    for (const auto& c : o->components()) {
        if (!c->isAlive()) continue;
        // Every component uses the label "##enabled", and components of one type share field IDs,
        // so the pointer keeps their widgets apart.
        ImGui::PushID(c.get());
        const rim::TypeInfo& t = c->typeInfo();
        bool enabled = c->enabled();
        if (ImGui::Checkbox("##enabled", &enabled)) c->setEnabled(enabled);
        ImGui::SameLine();
        if (ImGui::CollapsingHeader(t.fullName.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            // Comparing type identity is what makes the cast inside editTransform valid.
            if (&t == &rim::Transform::staticType())
                editTransform(*c);
            else
                editFields(rt_, t, static_cast<rim::Object*>(c.get()));
        }
        ImGui::PopID();
    }
}

void Inspector::drawVariables() {
    auto* db = rt_.service<rim::AssetDatabase>();
    if (!db) return;
    for (rim::Asset* a : db->loadedAssets()) {
        const rim::TypeInfo& t = a->typeInfo();
        if (t.allFields().empty()) continue;
        ImGui::PushID(a);
        if (ImGui::TreeNodeEx(a, ImGuiTreeNodeFlags_DefaultOpen, "%s  (%s)", a->path().c_str(),
                              t.shortName.c_str())) {
            // Edits change the loaded asset in memory; nothing here writes them to a file.
            editFields(rt_, t, static_cast<rim::Object*>(a));
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

void Inspector::drawWiring() {
    if (ImGui::SmallButton("Clear")) log_.clear();
    ImGui::SameLine();
    ImGui::TextDisabled("the last %.0f s of game time, newest last", kWiringSeconds);
    ImGui::BeginChild("wiring", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
    const double now = rt_.time().timeAsDouble();
    for (size_t i = 0; i < log_.size(); ++i) {
        const WiringLog::Entry& e = log_.at(i);
        // Age is counted in game time: at 25.0, an entry from 14.9 is skipped and one from 15.0 is
        // still shown.
        if (now - e.time > kWiringSeconds) continue;
        ImGui::TextDisabled("%7.2f", e.time);
        ImGui::SameLine();
        ImGui::TextColored(colourOf(e.kind), "%s", e.text.c_str());
    }
    // Follows new lines only if the view is already at the bottom, so someone reading further up
    // is not pulled away.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

void drawFaultPanel(const std::string& heading, const std::vector<std::string>& faults) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // The pivot (0, 1) pins the panel's bottom-left corner to the viewport's, so it grows upwards
    // as faults are added.
    ImGui::SetNextWindowPos(ImVec2(vp->Pos.x, vp->Pos.y + vp->Size.y), ImGuiCond_Always,
                            ImVec2(0, 1));
    // The whole width; as tall as the faults need, up to half the window, then scrolled.
    ImGui::SetNextWindowSizeConstraints(ImVec2(vp->Size.x, 0),
                                        ImVec2(vp->Size.x, vp->Size.y * 0.5f));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.45f, 0.05f, 0.05f, 0.95f));
    ImGui::Begin(
        "Scene file faults", nullptr,
        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextWrapped("%s", heading.c_str());
    // Passing the text through "%s" keeps a percent sign in a fault from being read as a format.
    for (const std::string& f : faults) ImGui::TextWrapped("%s", f.c_str());
    ImGui::End();
    ImGui::PopStyleColor();
}

void drawWatchFaults(const SceneWatcher& watcher) {
    drawFaultPanel(
        watcher.sceneFile() + ".json was not reloaded; the last good scene keeps running:",
        watcher.faults());
}

}  // namespace app
