/*
 * Copies a Tree of Life sphere's data into the labels and description boxes of a result window.
 * ShowSphere fills every field a SphereFields names, while ShowHoveredSphere fills only a name and
 * description pair for the sphere under the mouse. Both write labels through
 * AttributeGrid::SetValue, so a screen reader hears the same text that is shown.
 */
#include "app/common/sphere_fields.h"

#include "app/common/description_box.h"
#include "app/common/result_window.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

void ShowSphere(const SphereFields& fields, const treeoflife::Sephirah& sphere) {
    // A reading shows two spheres in fields of the same captions; a screen reader tells their
    // boxes apart by the sphere's name.
    for (DescriptionBox* box : {fields.desc, fields.angelDesc}) {
        box->SetSubject(ToQString(sphere.SphereName));
    }
    // The heading and the sphere-sign row both show the sphere's name.
    AttributeGrid::SetValue(fields.head, sphere.SphereName);
    fields.desc->SetText(sphere.SphereDesc);
    fields.angelDesc->SetText(sphere.AngelDesc);
    AttributeGrid::SetValue(fields.sphereSign, sphere.SphereName);
    AttributeGrid::SetValue(fields.position, sphere.PositionInTreeOfLife);
    AttributeGrid::SetValue(fields.planetaryRuler, sphere.PlanetaryRuler);
    AttributeGrid::SetValue(fields.archangel, sphere.Archangel);
    AttributeGrid::SetValue(fields.luckyDay, sphere.LuckyDay);
    AttributeGrid::SetValue(fields.color, sphere.SphereColor);
    AttributeGrid::SetValue(fields.wood, sphere.Wood);
    AttributeGrid::SetValue(fields.keyword, sphere.Keyword);
    AttributeGrid::SetValue(fields.metal, sphere.Metal);
}

void ShowHoveredSphere(QLabel* name, QLabel* desc, int diagramIndex) {
    const treeoflife::Sephirah* sphere = treeoflife::SephirahByDiagramIndex(diagramIndex);
    // A diagram index with no sphere leaves both labels as they were.
    if (!sphere) return;
    AttributeGrid::SetValue(name, sphere->SphereName);
    AttributeGrid::SetValue(desc, sphere->SphereDesc);
}

}  // namespace sefirune::app
