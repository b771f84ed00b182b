/*
 * Builds scene objects, components and asset fields from parsed JSON, gathering faults instead of
 * stopping at the first. Object entries are made in one pass and parented in a second; a prefab
 * instance is read by a nested FileReader that shares the session but has its own ids and queue.
 * References to scene objects and prefabs are queued while fields are read and assigned by
 * finish(), so finish() must follow the reading. A Scope adds a step to the JSON pointer of the
 * current fault. The code relies on fail() not returning and on attempt() confining the failure to
 * one step.
 */
#include "platform/core/scenes/file_reader.h"

#include "platform/core/name_suggest.h"

#include <limits>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/reflect/codec.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/content_json.h"
#include "platform/core/scenes/content_root.h"
#include "platform/core/transform.h"

namespace rim::scenefile {

namespace {

// Larger than the index of any list entry, so in a scene no entry is treated as the root.
constexpr size_t kNoRoot = std::numeric_limits<size_t>::max();

const char* kindPhrase(TypeKind k) {
    switch (k) {
        case TypeKind::Component:
            return "a component type";
        case TypeKind::Asset:
            return "a data asset type";
        case TypeKind::SceneObject:
            return "the scene object type";
        case TypeKind::Struct:
            return "a value type";
    }
    return "a type";
}

// Hidden fields are left out so that a spelling suggestion does not name a field that readFields()
// would then refuse.
std::vector<std::string> settableFields(const TypeInfo& type) {
    std::vector<std::string> out;
    for (const FieldInfo* f : type.allFields())
        if (!f->hidden) out.push_back(f->name);
    return out;
}

std::string fieldList(const TypeInfo& type) {
    std::string out;
    for (const FieldInfo* f : type.allFields())
        if (!f->hidden) out += (out.empty() ? "" : ", ") + f->name;
    return out.empty() ? "it has no fields" : "its fields are " + out;
}

// A "parent" of null counts as no parent, here for finding a prefab's root and later for skipping
// the parenting step.
bool isNullOrAbsent(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null();
}

// "prefabs/car" gives "car", which becomes the default name of that prefab's root object.
std::string stemOf(const std::string& logical) {
    auto slash = logical.rfind('/');
    return slash == std::string::npos ? logical : logical.substr(slash + 1);
}

}  // namespace

FileReader::FileReader(LoadSession& session, std::string file)
    : session_(session), file_(std::move(file)) {}

// Each unknown key is reported in an attempt of its own, so several typing errors show up in one
// load and the known keys are still read.
void FileReader::checkKeys(const Json& object, std::initializer_list<const char*> allowed,
                           const char* what) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (known) continue;
        std::string list;
        for (const char* a : allowed)
            list += std::string(list.empty() ? "" : ", ") + "\"" + a + "\"";
        Scope s(*this, pointerToken(it.key()));
        attempt([&] {
            fail("unknown key " + quoteText(it.key()) + " in " + what + "; expected " + list);
        });
    }
}

// ---- objects ------------------------------------------------------------------------

SceneObject* FileReader::readObjects(const Json& doc, Scene& scene, bool prefab, SceneObject* adopt,
                                     const std::string& rootName) {
    // Lets resolve() accept {"ref": ...}; readAssetFields() turns it off.
    hasIds_ = true;
    if (!doc.is_object() || !doc.contains("objects"))
        fail(prefab ? "expected a prefab: {\"objects\": [...]} with one root object"
                    : "expected a scene: {\"objects\": [...]}");
    checkKeys(doc, {"objects"}, prefab ? "a prefab file" : "a scene file");
    const Json& list = doc["objects"];
    Scope s(*this, "objects");
    if (!list.is_array()) fail("expected a list of object entries");

    size_t rootIndex = kNoRoot;
    if (prefab) {
        // Roots are counted before any object is created, so a prefab with none or with two fails
        // without leaving objects behind. Entries that are not JSON objects are not counted; as
        // there is no valid entry to read, they fail later in readEntry().
        size_t roots = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].is_object() && isNullOrAbsent(list[i], "parent")) {
                if (rootIndex == kNoRoot) rootIndex = i;
                ++roots;
            }
        if (roots != 1)
            fail(
                "a prefab has exactly one root object (an entry without \"parent\"); this one "
                "has " +
                std::to_string(roots));
    }

    // Runs parallel to the list; null marks an entry that could not be built, so the parenting
    // pass skips it.
    std::vector<SceneObject*> made(list.size(), nullptr);
    for (size_t i = 0; i < list.size(); ++i) {
        Scope e(*this, i);
        bool isRoot = i == rootIndex;
        attempt([&] {
            made[i] = readEntry(list[i], scene, isRoot ? adopt : nullptr, isRoot ? rootName : "");
        });
        // A failed entry keeps its id, so references to it add no faults of their own.
        if (!made[i] && list[i].is_object()) {
            auto id = list[i].find("id");
            // emplace leaves an id alone that readEntry() has already registered.
            if (id != list[i].end() && id->is_string())
                ids_.emplace(id->get<std::string>(), nullptr);
        }
    }
    // A second pass, because a parent may stand later in the list than its child: entry 0 may name
    // entry 2. A failure leaves the object made but without that parent.
    for (size_t i = 0; i < list.size(); ++i) {
        if (!made[i] || isNullOrAbsent(list[i], "parent")) continue;
        Scope e(*this, i);
        Scope p(*this, "parent");
        attempt([&] { setParent(list[i]["parent"], *made[i]); });
    }
    // Kept for finish(), where a prefab's references to itself are pointed at this object. A scene
    // has no root entry, so null is its normal result and not a sign of failure.
    root_ = rootIndex == kNoRoot ? nullptr : made[rootIndex];
    return root_;
}

SceneObject* FileReader::readEntry(const Json& entry, Scene& scene, SceneObject* adopt,
                                   const std::string& defaultName) {
    if (!entry.is_object())
        fail(
            "expected an object entry {\"id\": ..., \"name\": ..., \"components\": [...]} or a "
            "prefab instance {\"prefab\": path, ...}");
    // The presence of the "prefab" key alone picks the form; the two forms then allow different
    // keys.
    if (entry.contains("prefab")) return readInstance(entry, scene, adopt);
    return readPlain(entry, scene, adopt, defaultName);
}

SceneObject* FileReader::readPlain(const Json& entry, Scene& scene, SceneObject* adopt,
                                   const std::string& defaultName) {
    checkKeys(entry, {"id", "name", "tag", "layer", "active", "parent", "transform", "components"},
              "an object entry");
    // An adopted object is supplied by the caller and filled in place. Just the objects created
    // here are added to the session's newObjects.
    SceneObject* o = adopt;
    if (!o) {
        o = &scene.createObject("GameObject", true);
        session_.newObjects.emplace_back(o);
    }
    auto id = entry.find("id");
    // A provisional name that readHeader() replaces when the entry has a "name". The order of
    // preference is thus "name", default name, id, "GameObject": the root of "prefabs/car" with
    // the id "root" and no name is called "car".
    o->setName(!defaultName.empty()                   ? defaultName
               : id != entry.end() && id->is_string() ? id->get<std::string>()
                                                      : std::string("GameObject"));
    registerId(entry, o);
    readHeader(entry, *o);
    if (auto comps = entry.find("components"); comps != entry.end()) {
        Scope s(*this, "components");
        if (!comps->is_array()) {
            attempt([&] { fail("expected a list of components"); });
        } else {
            // Each component has its own attempt, so a bad one is reported while the object and
            // its other components stay.
            for (size_t i = 0; i < comps->size(); ++i) {
                Scope c(*this, i);
                attempt([&] { readComponent((*comps)[i], *o); });
            }
        }
    }
    return o;
}

// Builds the prefab's objects first, then lays the instance's own id, header and overrides over
// them. Null means that no root came out, and the faults for that have been dealt with here or
// earlier.
SceneObject* FileReader::readInstance(const Json& entry, Scene& scene, SceneObject* adopt) {
    checkKeys(
        entry,
        {"prefab", "id", "name", "tag", "layer", "active", "parent", "transform", "overrides"},
        "a prefab instance");
    AssetDatabase& db = session_.assets;
    ContentPath path;
    AssetDatabase::Doc doc;
    {
        Scope s(*this, "prefab");
        const Json& p = entry["prefab"];
        if (!p.is_string()) fail("expected a prefab path such as \"prefabs/car\"");
        if (!db.root())
            fail("no content folder is set, so " + quoteText(p.get<std::string>()) +
                 " cannot be read");
        path = db.root()->resolve(p.get<std::string>());
        if (!path.ok()) fail(path.error);
        auto& stack = session_.prefabStack;
        // The stack holds the prefabs being read at this moment, outermost first. If a contains b
        // and b contains a, the inner a is found and the message shows "a > b > a". Without this
        // test the reading would recurse until the depth limit and report the less telling error.
        if (std::find(stack.begin(), stack.end(), path.logical) != stack.end()) {
            std::string chain;
            for (const std::string& x : stack) chain += x + " > ";
            fail("the prefab " + quoteText(path.logical) + " contains itself: " + chain +
                 path.logical);
        }
        if (stack.size() >= LoadSession::kMaxPrefabDepth)
            fail("prefabs are nested more than " + std::to_string(LoadSession::kMaxPrefabDepth) +
                 " deep");
        doc = db.docIn(session_, path);
        // A document whose failure was reported before stays quiet here, so several instances of
        // one unreadable file do not repeat the fault.
        if (!doc.json && !doc.reported)
            fail("the prefab file content/" + path.display() + " " + doc.why);
        if (doc.json && (!doc.json->is_object() || !doc.json->contains("objects")))
            fail("content/" + path.display() + " is not a prefab: it has no \"objects\" list");
    }
    SceneObject* root = nullptr;
    // A prefab whose reading raised a fault is not read again in this session: with twenty
    // instances of a broken car its faults appear once and the later instances are skipped. The
    // first instance is kept if its root could be made.
    if (doc.json && !session_.failedFiles.count(path.logical)) {
        size_t before = session_.faults;
        session_.prefabStack.push_back(path.logical);
        // The nested reader has its own ids, so ids inside the prefab cannot clash with those of
        // the outer file. From outside, its objects are reached by child path, as in "car/Body".
        FileReader nested(session_, path.display());
        nested.setPrefabPath(path.logical);
        nested.attempt([&] {
            // Passing `adopt` on lets the caller's object become the root even when the prefab's
            // root entry is itself an instance of another prefab.
            root = nested.readObjects(*doc.json, scene, true, adopt, stemOf(path.logical));
        });
        // Runs before the overrides below, so that the prefab's own references are set first and
        // an override can replace them.
        nested.finish();
        session_.prefabStack.pop_back();
        if (session_.faults != before) session_.failedFiles.insert(path.logical);
    }
    if (!root) {
        // Its faults are reported with the prefab's file; references to it add none.
        auto id = entry.find("id");
        if (id != entry.end() && id->is_string()) ids_.emplace(id->get<std::string>(), nullptr);
        return nullptr;
    }
    // The instance's id goes into this file's table, apart from the root's id inside the prefab.
    // The header comes after the nested read so that its name, tag or transform wins over the
    // prefab's.
    registerId(entry, root);
    readHeader(entry, *root);
    if (auto ov = entry.find("overrides"); ov != entry.end()) {
        Scope s(*this, "overrides");
        if (!ov->is_object()) {
            attempt([&] {
                fail("expected overrides by child path: {\"\": {...}, \"Body/Wheel\": {...}}");
            });
            return root;
        }
        // Shared by the whole "overrides" object, so a component is caught when patched twice,
        // even under two different keys.
        std::unordered_set<const Component*> seen;
        for (auto it = ov->begin(); it != ov->end(); ++it) {
            Scope k(*this, pointerToken(it.key()));
            attempt([&] {
                SceneObject* target = root;
                // The empty key stands for the prefab's root object; other keys are child paths
                // below it.
                if (!it.key().empty()) {
                    Transform* t = root->transform().find(it.key());
                    if (!t)
                        fail("the prefab " + quoteText(path.logical) + " has no child " +
                             quoteText(it.key()));
                    target = &t->sceneObject();
                }
                applyOverride(it.value(), *target, seen);
            });
        }
    }
    return root;
}

// An id is optional. A refused one is reported but the object stays; with a duplicate, the first
// holder keeps the id and references go to it.
void FileReader::registerId(const Json& entry, SceneObject* object) {
    auto id = entry.find("id");
    if (id == entry.end()) return;
    Scope s(*this, "id");
    attempt([&] {
        if (!id->is_string() || id->get<std::string>().empty())
            fail("expected an id: a non-empty text");
        const std::string& name = id->get_ref<const std::string&>();
        if (name.find('/') != std::string::npos)
            fail("an id cannot hold '/': " + quoteText(name) + " (\"a/b\" names child b of a)");
        if (!ids_.emplace(name, object).second)
            fail("the id " + quoteText(name) + " is already used by another object in this file");
    });
}

// Shared by plain entries, instances and overrides. A missing key leaves the present value alone,
// which is how an instance keeps the prefab's tag or layer when it does not give its own.
void FileReader::readHeader(const Json& entry, SceneObject& o) {
    if (auto v = entry.find("name"); v != entry.end()) {
        Scope s(*this, "name");
        attempt([&] {
            if (!v->is_string()) fail("expected a name: a text");
            o.setName(v->get<std::string>());
        });
    }
    if (auto v = entry.find("tag"); v != entry.end()) {
        Scope s(*this, "tag");
        attempt([&] {
            if (!v->is_string() || v->get<std::string>().empty())
                fail("expected a tag: a non-empty text");
            o.setTag(v->get<std::string>());
        });
    }
    if (auto v = entry.find("layer"); v != entry.end()) {
        Scope s(*this, "layer");
        attempt([&] {
            // The range is tested on the wide type before narrowing to int, so a value such as
            // 4294967296 is refused instead of wrapping into the range. A layer written as 3.0 is
            // refused too, since it is not an integer in JSON terms.
            if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 31)
                fail("expected a layer: a whole number from 0 to 31");
            o.setLayer(v->get<int>());
        });
    }
    if (auto v = entry.find("active"); v != entry.end()) {
        Scope s(*this, "active");
        attempt([&] {
            if (!v->is_boolean()) fail("expected true or false");
            o.setActive(v->get<bool>());
        });
    }
    if (auto v = entry.find("transform"); v != entry.end()) {
        Scope s(*this, "transform");
        attempt([&] { readTransform(*v, o.transform()); });
    }
}

// The three parts are independent: a missing one keeps its value, and a faulty one does not stop
// the others.
void FileReader::readTransform(const Json& json, Transform& t) {
    if (!json.is_object())
        fail("expected {\"position\": [x, y, z], \"rotation\": [x, y, z], \"scale\": [x, y, z]}");
    checkKeys(json, {"position", "rotation", "scale"}, "a transform");
    if (auto v = json.find("position"); v != json.end()) {
        Scope s(*this, "position");
        // Read into a local first, so the transform is not touched when the value turns out to be
        // bad.
        attempt([&] {
            Vec3 p;
            Codec<Vec3>::read(p, *v, *this);
            t.setLocalPosition(p);
        });
    }
    if (auto v = json.find("rotation"); v != json.end()) {
        Scope s(*this, "rotation");
        attempt([&] {
            Quat q;
            Codec<Quat>::read(q, *v, *this);
            t.setLocalRotation(q);
        });
    }
    if (auto v = json.find("scale"); v != json.end()) {
        Scope s(*this, "scale");
        attempt([&] {
            Vec3 p;
            Codec<Vec3>::read(p, *v, *this);
            t.setLocalScale(p);
        });
    }
}

// Finds a component type that a file may name, or fails with the most helpful message it can give.
// `allowTransform` is true just for references: a field may point to a transform, but a component
// entry cannot add one.
const TypeInfo& FileReader::componentType(const Json& name, bool allowTransform) {
    if (!name.is_string())
        fail("expected a component type name such as \"Quorvel.Events.G_AddEventListener\"");
    const std::string& n = name.get_ref<const std::string&>();
    const TypeInfo* t = TypeRegistry::instance().find(n);
    if (!t) {
        std::string same;
        size_t count = 0;
        // The lookup failed, so the short names are compared to tell an ambiguous name from an
        // unknown one. Two types sharing the short name make the message list both full names.
        for (const TypeInfo* x : TypeRegistry::instance().all())
            if (x->shortName == n) {
                same += (same.empty() ? "" : ", ") + x->fullName;
                ++count;
            }
        if (count > 1)
            fail("the type name " + quoteText(n) + " is ambiguous; give its full name: " + same);
        // A dot in the name means a full name was tried, so suggestions are drawn from full names;
        // otherwise from short ones.
        const bool full = n.find('.') != std::string::npos;
        std::vector<std::string> names;
        for (const TypeInfo* x : TypeRegistry::instance().all())
            if (x->kind == TypeKind::Component) names.push_back(full ? x->fullName : x->shortName);
        fail("unknown component type " + quoteText(n) + didYouMean(n, names));
    }
    if (t->kind != TypeKind::Component)
        fail(quoteText(n) + " is " + kindPhrase(t->kind) + ", not a component type");
    if (t == &Transform::staticType() && !allowTransform)
        fail("the transform is set with the object's \"transform\" key, not as a component");
    // A type without a create function cannot be built. The transform is exempt, because whether
    // it is allowed was settled just above.
    if (!t->create && t != &Transform::staticType())
        fail(quoteText(n) + " is an abstract component type");
    return *t;
}

void FileReader::readComponent(const Json& json, SceneObject& o) {
    if (!json.is_object() || !json.contains("type"))
        fail("expected a component {\"type\": name, \"enabled\": true, \"fields\": {...}}");
    checkKeys(json, {"type", "enabled", "fields"}, "a component");
    const TypeInfo* type;
    {
        // Checked before anything is attached, so an unknown type adds no component.
        Scope s(*this, "type");
        type = &componentType(json["type"], false);
    }
    std::unique_ptr<Object> made = type->create();
    // Ownership passes from the Object pointer to a Component pointer and on to the object. The
    // cast relies on componentType() having refused other kinds. Attaching comes before the fields
    // are read, so a component with a bad field stays, with its other values set.
    Component* c = o.attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    if (auto v = json.find("enabled"); v != json.end()) {
        Scope s(*this, "enabled");
        attempt([&] {
            if (!v->is_boolean()) fail("expected true or false");
            c->setEnabled(v->get<bool>());
        });
    }
    if (auto v = json.find("fields"); v != json.end()) readFields(*v, *c, *type);
}

// Used for new components, overridden components and assets. Each field is read in an attempt of
// its own; `object` must be of `type` or derived from it, since the field's address is worked out
// from it.
void FileReader::readFields(const Json& fields, Object& object, const TypeInfo& type) {
    Scope s(*this, "fields");
    if (!fields.is_object()) fail("expected the field values: {\"name\": value, ...}");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        Scope k(*this, pointerToken(it.key()));
        attempt([&] {
            const FieldInfo* f = type.findField(it.key());
            if (!f)
                fail("unknown field " + quoteText(it.key()) + " of " + type.shortName +
                     didYouMean(it.key(), settableFields(type)) + "; " + fieldList(type));
            if (f->hidden)
                fail(quoteText(it.key()) + " of " + type.shortName +
                     " is run-time state and is not set in files");
            // The reader passes itself along as the context, giving the field's own reading code
            // the current location and a way to resolve references.
            f->type->read(f->at(&object), it.value(), *this);
        });
    }
}

// Patches components that exist and adds none. A header fault costs one key, and a fault in a
// component override costs the rest of that override while the next ones still run.
void FileReader::applyOverride(const Json& patch, SceneObject& target,
                               std::unordered_set<const Component*>& seen) {
    if (!patch.is_object())
        fail(
            "expected an override {\"name\", \"tag\", \"layer\", \"active\", \"transform\", "
            "\"components\"}");
    checkKeys(patch, {"name", "tag", "layer", "active", "transform", "components"}, "an override");
    readHeader(patch, target);
    auto comps = patch.find("components");
    if (comps == patch.end()) return;
    Scope s(*this, "components");
    if (!comps->is_array()) fail("expected a list of component overrides");
    for (size_t i = 0; i < comps->size(); ++i) {
        Scope e(*this, i);
        attempt([&] {
            const Json& c = (*comps)[i];
            if (!c.is_object() || !c.contains("type"))
                fail("expected a component override {\"type\": name, \"fields\": {...}}");
            checkKeys(c, {"type", "index", "enabled", "fields"}, "a component override");
            const TypeInfo* type;
            {
                Scope t(*this, "type");
                type = &componentType(c["type"], false);
            }
            // Without an "index" the first matching component is meant.
            int index = 0;
            if (auto v = c.find("index"); v != c.end()) {
                Scope t(*this, "index");
                Codec<int>::read(index, *v, *this);
                if (index < 0) fail("expected an index of 0 or more");
            }
            Component* found = nullptr;
            int count = 0;
            // `count` goes up just for living components of the type or one derived from it. With
            // index 1, the first match compares 0 and is passed over, the second compares 1 and is
            // taken. If none is taken, `count` is the total and serves the message below.
            for (const auto& comp : target.components())
                if (comp->isAlive() && comp->typeInfo().isA(*type) && count++ == index) {
                    found = comp.get();
                    break;
                }
            if (!found)
                fail(quoteText(target.name()) + " has " +
                     (count ? "only " + std::to_string(count) : std::string("no")) + " " +
                     type->shortName + " component" + (count == 1 ? "" : "s"));
            // Compares the component itself and not the type text, since a base type and a derived
            // one can both select the same component.
            if (!seen.insert(found).second) fail("this component is overridden twice");
            if (auto v = c.find("enabled"); v != c.end()) {
                Scope t(*this, "enabled");
                if (!v->is_boolean()) fail("expected true or false");
                found->setEnabled(v->get<bool>());
            }
            if (auto v = c.find("fields"); v != c.end()) readFields(*v, *found, *type);
        });
    }
}

// Parents one object after all entries have been read. The reference may be an id or a path below
// one, such as "car/Body".
void FileReader::setParent(const Json& parent, SceneObject& child) {
    if (!parent.is_string())
        fail("expected the id of the parent object, such as \"car\" or \"car/Body\"");
    const std::string& ref = parent.get_ref<const std::string&>();
    Lookup l = lookup(ref);
    if (!l.known) fail(l.why);
    // The id belongs to an entry that failed and has been reported, so the child is left without a
    // parent and no further fault is added.
    if (!l.object) return;
    Transform& p = l.object->transform();
    Transform& c = child.transform();
    // Refuses loops: once a lies under b, making a the parent of b would close a circle.
    if (&p == &c || p.isChildOf(c))
        fail(quoteText(ref) + " cannot be the parent of " + quoteText(child.name()) +
             ": it is the object itself or one of its children");
    c.setParent(&p, false);
}

// Has three outcomes: an unknown reference with a reason, a known one with a null object because
// its entry failed, or a known one with its object. Callers must test `known` first and then stay
// silent on null.
FileReader::Lookup FileReader::lookup(const std::string& ref) const {
    Lookup out;
    size_t slash = ref.find('/');
    // Just the first slash divides: "car/Body/Wheel" looks up the id "car" and then the child path
    // "Body/Wheel". Without a slash, substr takes the whole text.
    std::string head = ref.substr(0, slash);
    auto it = ids_.find(head);
    if (it == ids_.end()) {
        out.why = "no object has the id " + quoteText(head) + " in this file";
        return out;
    }
    out.known = true;
    // A failed object is returned as null even when a child path follows, since its children
    // cannot be searched.
    if (!it->second || slash == std::string::npos) {
        out.object = it->second;
        return out;
    }
    std::string rest = ref.substr(slash + 1);
    // A reference that ends in a slash, such as "car/", has an empty child path and is reported as
    // having no such child.
    Transform* t = rest.empty() ? nullptr : it->second->transform().find(rest);
    if (!t) {
        out.known = false;
        out.why = quoteText(head) + " has no child " + quoteText(rest);
        return out;
    }
    out.object = &t->sceneObject();
    return out;
}

// ---- references -----------------------------------------------------------------------

void FileReader::resolve(const Json& json, const TypeInfo* expected,
                         std::function<void(Object*)> assign) {
    // The two forms part here. An asset path is looked up at once through resolveContent(), while
    // an object reference is checked for form and then queued, because the entry it names may come
    // later in the file.
    bool hasRef = json.contains("ref"), hasAsset = json.contains("asset");
    if (hasRef && hasAsset) fail("a reference has either \"ref\" or \"asset\", not both");
    // Stricter than checkKeys(): the first unknown key fails the whole reference, so nothing is
    // assigned from a half-understood one.
    auto onlyKeys = [&](std::initializer_list<const char*> allowed, const char* what) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            if (known) continue;
            Scope s(*this, pointerToken(it.key()));
            fail("unknown key " + quoteText(it.key()) + " in " + what);
        }
    };
    if (hasAsset) {
        onlyKeys({"asset"}, "an asset reference {\"asset\": path}");
        Scope s(*this, "asset");
        const Json& p = json["asset"];
        if (!p.is_string()) fail("expected a content path such as \"vars/score\"");
        AssetDatabase& db = session_.assets;
        if (!db.root())
            fail("no content folder is set, so " + quoteText(p.get<std::string>()) +
                 " cannot be read");
        ContentPath path = db.root()->resolve(p.get<std::string>());
        if (!path.ok()) fail(path.error);
        resolveContent(path, expected, std::move(assign));
        return;
    }
    onlyKeys({"ref", "component", "index"},
             "a reference {\"ref\": id, \"component\": type, \"index\": n}");
    Pending p;
    {
        Scope s(*this, "ref");
        const Json& r = json["ref"];
        if (!r.is_string() || r.get<std::string>().empty())
            fail("expected the id of an object, such as \"car\" or \"car/Body\"");
        // Set by whichever read method was called: object files have an id table to look in, asset
        // files do not.
        if (!hasIds_)
            fail(
                "an asset file cannot refer to scene objects; it can refer to assets with "
                "{\"asset\": path}");
        p.ref = r.get<std::string>();
    }
    // An asset field cannot be met by any scene object, so this fails now rather than when the
    // queue is worked off.
    if (expected && expected->kind == TypeKind::Asset)
        fail("expected a " + expected->shortName + " asset: {\"asset\": path}");
    if (auto c = json.find("component"); c != json.end()) {
        Scope s(*this, "component");
        // The full name is stored, so the later registry lookup does not depend on a short name
        // that several types might share.
        p.component = componentType(*c, true).fullName;
    }
    if (auto i = json.find("index"); i != json.end()) {
        Scope s(*this, "index");
        Codec<int>::read(p.index, *i, *this);
        if (p.index < 0) fail("expected an index of 0 or more");
        // An index needs a component type to count, either from "component" or from the field's
        // own type. For a field that expects a scene object, an index alone would choose nothing.
        if (p.component.empty() && !(expected && expected->kind == TypeKind::Component))
            fail("\"index\" picks one of several components; give \"component\" too");
    }
    p.expected = expected;
    p.assign = std::move(assign);
    // Taken now, because the Scopes that make up the pointer will be gone by the time finish()
    // reports on it.
    p.location = location();
    pending_.push_back(std::move(p));
}

// Goes by the contents of the file, not its folder. A data asset is assigned right away; a prefab
// is queued, since its root may still be under construction and a component may have to be picked
// from it.
void FileReader::resolveContent(const ContentPath& path, const TypeInfo* expected,
                                std::function<void(Object*)> assign) {
    AssetDatabase& db = session_.assets;
    AssetDatabase::Doc doc = db.docIn(session_, path);
    if (!doc.json) {
        // The file's own fault has been reported, so the field is left unset without another
        // message.
        if (doc.reported) return;
        fail("the file content/" + path.display() + " " + doc.why);
    }
    const Json& d = *doc.json;
    // "objects" is acted on before "type", so a file that holds both is treated as a prefab.
    bool isPrefab = d.is_object() && d.contains("objects");
    bool isAsset = d.is_object() && d.contains("type");
    bool wantAsset = expected && expected->kind == TypeKind::Asset;
    bool wantPrefab = expected && (expected->kind == TypeKind::Component ||
                                   expected->kind == TypeKind::SceneObject);
    if (isPrefab) {
        if (wantAsset)
            fail("expected a " + expected->shortName + " asset; " + quoteText(path.logical) +
                 " is a prefab");
        Pending p;
        p.isPrefab = true;
        // A prefab that refers to its own file is still being read, so it is not asked for from
        // the database. finish() uses this reader's root instead, which makes each instance point
        // to its own root and not to a shared prefab.
        if (path.logical == prefabPath_) {
            p.self = true;
        } else {
            SceneObject* root = db.prefabIn(session_, path, d);
            if (!root) return;
            p.prefab = Ref<SceneObject>(root);
        }
        p.ref = path.logical;
        p.expected = expected;
        p.assign = std::move(assign);
        p.location = location();
        pending_.push_back(std::move(p));
        return;
    }
    if (isAsset) {
        if (wantPrefab)
            fail("expected a prefab for this " + expected->shortName + " reference; " +
                 quoteText(path.logical) + " is a data asset");
        Asset* a = db.assetIn(session_, path, d);
        // No asset came back, so nothing is assigned and no fault is added here.
        if (!a) return;
        // Tested before the assignment, so a field of one asset type is not handed an asset of an
        // unrelated type.
        if (expected && !a->typeInfo().isA(*expected))
            fail("expected a " + expected->shortName + " asset; " + quoteText(path.logical) +
                 " is a " + a->typeInfo().shortName);
        assign(a);
        return;
    }
    fail("content/" + path.display() +
         " is neither a data asset ({\"type\": ...}) nor a prefab ({\"objects\": [...]})");
}

// Call this after readObjects() or readAssetFields(); queued fields stay unset until then. Asset
// files need it too, as they can refer to prefabs. Clearing the queue makes a second call do
// nothing.
void FileReader::finish() {
    // Index loop: nothing here adds to the list, but stay safe if it ever does.
    for (size_t i = 0; i < pending_.size(); ++i) resolvePending(pending_[i]);
    pending_.clear();
}

// Works out the target of one queued reference, checks its type and assigns it. A problem is
// reported and the field is left unset, so the remaining references still get their turn.
void FileReader::resolvePending(Pending& p) {
    auto report = [&](std::string message) {
        // Reports directly with the stored pointer, because the reader's current location no
        // longer says where the reference stood.
        session_.report(SceneFileError(file_, p.location, std::move(message)));
    };
    Object* target = nullptr;
    if (p.isPrefab) {
        SceneObject* root = p.self ? root_ : p.prefab.get();
        // The prefab gave no root object, so the reference is dropped without a message.
        if (!root) return;
        target = root;
        // A field of a component type receives that component from the prefab's root, not from its
        // children; otherwise the root object itself is the target.
        if (p.expected && p.expected->kind == TypeKind::Component) {
            target = root->getComponent(*p.expected);
            if (!target) {
                report("the prefab " + quoteText(p.ref) + " has no " + p.expected->shortName +
                       " on its root object");
                return;
            }
        }
    } else {
        Lookup l = lookup(p.ref);
        if (!l.known) {
            report(l.why);
            return;
        }
        if (!l.object) return;
        target = l.object;
        // A written "component" wins over the field's own type. With neither, the object itself is
        // assigned.
        const TypeInfo* want = nullptr;
        if (!p.component.empty())
            want = TypeRegistry::instance().find(p.component);
        else if (p.expected && p.expected->kind == TypeKind::Component)
            want = p.expected;
        if (want) {
            Component* found = nullptr;
            // Counts matches as applyOverride() does: index 0 is the first living component of the
            // type or a derived one, and on a miss `count` holds how many there were.
            int count = 0;
            for (const auto& c : l.object->components())
                if (c->isAlive() && c->typeInfo().isA(*want) && count++ == p.index) {
                    found = c.get();
                    break;
                }
            if (!found) {
                report(quoteText(p.ref) + " has " +
                       (count ? "only " + std::to_string(count) : std::string("no")) + " " +
                       want->shortName + " component" + (count == 1 ? "" : "s"));
                return;
            }
            target = found;
        }
    }
    // Still needed after the search above, because a written "component" may name a type that the
    // field does not accept.
    if (p.expected && !target->typeInfo().isA(*p.expected)) {
        report("expected a " + p.expected->shortName + "; " + quoteText(p.ref) + " is a " +
               target->typeInfo().shortName);
        return;
    }
    // The assign callback comes from the code reading the field and may raise a fault of its own.
    // Catching it here keeps the loop in finish() going.
    try {
        p.assign(target);
    } catch (SceneFileError& e) {
        session_.report(std::move(e));
    }
}

// ---- assets -----------------------------------------------------------------------------

void FileReader::readAssetFields(const Json& doc, Asset& asset) {
    // Makes resolve() refuse {"ref": ...}, since an asset file has no object ids. The asset exists
    // already, so "type" is accepted as a key but not read here, and the fields are looked up by
    // the asset's actual type.
    hasIds_ = false;
    checkKeys(doc, {"type", "fields"}, "an asset file");
    if (auto f = doc.find("fields"); f != doc.end())
        attempt([&] { readFields(*f, asset, asset.typeInfo()); });
}

}  // namespace rim::scenefile
