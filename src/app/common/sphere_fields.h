#pragma once
// The fields in which the astrology and tarot result windows show a sphere of the reading:
// its name as a heading, its description and its archangel's, and its nine attributes.
#include "treeoflife/tree_of_life.h"

class QLabel;

namespace sefirune::app {

class DescriptionBox;

struct SphereFields {
    QLabel* head;
    DescriptionBox* desc;
    DescriptionBox* angelDesc;
    QLabel* sphereSign;
    QLabel* position;
    QLabel* planetaryRuler;
    QLabel* archangel;
    QLabel* luckyDay;
    QLabel* color;
    QLabel* wood;
    QLabel* keyword;
    QLabel* metal;
};

// Writes the sphere into the fields; an attribute the sphere lacks leaves its field empty.
void ShowSphere(const SphereFields& fields, const treeoflife::Sephirah& sphere);

// Writes the name and description of the sphere at the Tree of Life diagram's index into the
// two fields that describe the sphere under the mouse; an index of no sphere changes nothing.
void ShowHoveredSphere(QLabel* name, QLabel* desc, int diagramIndex);

}  // namespace sefirune::app
