#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The statements of the registry office's writ desk and its searches. Every
// list filters by the session's district and sector (bound); a search adds
// one fixed condition on the marker line "--1" whose value is bound too.
// No widget here.
namespace mesa_secretaria {

// The searches of both pages, in the order of their combo boxes.
enum class TipoBusca { Mandado = 0, NumeroUnico = 1, NumeroAntigo = 2 };

// A search the desk can run: the condition and the value it binds.
struct Busca {
    QString Condicao;  // replaces the marker line
    QString Parametro;
    QVariant Valor;
};

// The typed text as a search of the kind: leading zeros dropped, a number
// for the numeric kinds, the digits of a unique number. None when the text
// cannot be searched (empty, only zeros, not a number).
std::optional<Busca> LerBusca(TipoBusca tipo, const QString& texto);

// What the search edits let through: digits, '-', '.'.
bool CaractereDeBusca(QChar c);

// Page 1: writs of the sector at 101 for the central that no bundle holds,
// with their active bailiff, oldest step first.
extern const QString kSqlAEnviar;
// Page 1: writs of the sector at 101 in an unsent registry-office bundle,
// of whichever user of the sector, with the bundle's user.
extern const QString kSqlPendenteDeEnvio;
// Page 2: the central's sent bundles back to the sector, not yet received.
extern const QString kSqlLoteAReceber;
// Page 2: the writs of one such bundle not yet received.
extern const QString kSqlMandadoAReceber;
// Page 2's search: the writs of the sector in any such bundle.
QString SqlBuscaAReceber();

// The statement with its marker line replaced by the search's condition.
QString ComBusca(const QString& sql, const Busca& busca);

// Whether the writ has a recipient.
extern const QString kSqlPartesDoMandado;
// Whether the bundle was received (page 2's re-read before the call).
extern const QString kSqlLoteRecebido;
// Whether the writ's row of the bundle was received.
extern const QString kSqlMandadoRecebido;

// The bundle functions and the desk's own.
extern const QString kSqlLoteCriar;
extern const QString kSqlLoteIncluir;
extern const QString kSqlLoteRetirar;
extern const QString kSqlLoteCancelarAberto;
extern const QString kSqlLoteRemoverAbertos;
extern const QString kSqlEnviarLote;
extern const QString kSqlReceberLote;
extern const QString kSqlReceberMandado;
extern const QString kSqlCancelarDistribuicao;

}  // namespace mesa_secretaria
