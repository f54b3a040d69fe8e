#pragma once

#include <QVariant>
#include <functional>
#include <memory>

#include "warrants/FormInformacoesMandadoPrisao.h"

class QWidget;

// What the two "Gerar Expediente" windows do alike with an arrest warrant.
namespace expedicao {

// The notice, then the warrant's window for a new warrant of the case; null
// when the clerk cancelled it (the save ends quietly).
std::shared_ptr<DadosMandadoPrisao> PedirMandadoPrisao(QWidget* dono,
                                                       const OrigemMandadoPrisao& origem);

// The warrant's arguments of the issue procedures (`p`(name, value)); an
// empty value is NULL, the bail's thousands points dropped and its decimal
// comma a point.
void ArgumentosDoMandadoPrisao(const DadosMandadoPrisao& m,
                               const std::function<void(const char*, const QVariant&)>& p);

// "Ver Mandado de Prisão": the writ's stored warrant in its window; what the
// clerk confirms is stored (a sent warrant's situation alone, to be sent
// again). Answers whether it was stored.
bool VerMandadoPrisao(QWidget* dono, int mandadoId, const OrigemMandadoPrisao& origem);

}  // namespace expedicao
