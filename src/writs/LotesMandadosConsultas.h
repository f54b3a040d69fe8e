#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "writs/RelatoriosMandados.h"

// The statements of the past-bundles viewer, of its two prints and of the
// bundle protocol. Each is assembled from fixed pieces chosen here by the
// view and by what the statement is for; every value (district, sector,
// bailiff, bundle, writ, row limit) is a bound parameter. No widget here.
namespace lotes_mandados {

using relatorio_mandados::ConsultaMontada;

// Which bundles the viewer shows: the desk that opens it decides.
enum class VisaoLotes {
    // The central of writs desk, one view per tab.
    CentralRecebidosDasSecretarias,  // kind 1, sent (received or not)
    CentralEnviadosParaOficiais,     // kind 2, sent
    CentralRecebidosDeOficiais,      // kind 3, received
    CentralEnviadosParaSecretarias,  // kind 4, sent
    // The registry office desk (Setor: its sector).
    SecretariaEnviadosParaCentral,  // kind 1 from the sector, sent
    SecretariaRecebidosDaCentral,   // kind 4 to the sector, received
    // The bailiff desk (Oficial: the bailiff).
    OficialRecebidosDaCentral,   // kind 2 to the bailiff, received
    OficialEnviadosParaCentral,  // kind 3 from the bailiff, sent
};

struct AberturaLotes {
    VisaoLotes Visao = VisaoLotes::CentralRecebidosDasSecretarias;
    int Comarca = 0;
    int Setor = 0;    // the registry office's views
    int Oficial = 0;  // the bailiff's views
};

// What appends to the viewer's title label.
QString SufixoTitulo(VisaoLotes visao);

// What a bundles statement is for: the viewer's list, one line per bundle;
// the report of past bundles and the protocol, one line per writ.
enum class FinalidadeLotes { Lista, RelatorioAntigos, Protocolo };

struct FiltroLotes {
    FinalidadeLotes Finalidade = FinalidadeLotes::Lista;
    std::optional<int> Limite;   // lines; none: all
    std::optional<int> Mandado;  // only the bundles that hold this writ
    std::optional<int> Lote;     // only this bundle
};

ConsultaMontada ConsultaLotes(const AberturaLotes& abertura, const FiltroLotes& filtro);
// The writs of one bundle, for the viewer's lower grid.
ConsultaMontada ConsultaMandadosDoLote(int comarca, int lote);

// The row limit chosen in "Mostrar ... registros": none for "Todos".
std::optional<int> LimiteEscolhido(const QString& item);
extern const QStringList kLimites;

// The protocol of writs given by id, as they travel in their bundle of the
// kind (the registry office prints it right after sending): each writ with
// its bundle, both ends, the sending user, bailiff, document and zone.
ConsultaMontada ConsultaProtocoloMandados(int comarca, const QList<int>& mandados, int tipo = 1);
// The protocol of one bundle, whatever the view it was found in.
ConsultaMontada ConsultaProtocoloLote(int comarca, int lote);

// The text an integer array parameter takes ("{1,2,3}").
QString ListaInteiros(const QList<int>& valores);

}  // namespace lotes_mandados
