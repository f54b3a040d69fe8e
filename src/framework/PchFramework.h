#pragma once

// The precompiled header of the framework and of every layer above it: the
// platform's, plus the framework headers that the forms include.

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormBasico.h"
#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/PchPlataforma.h"
