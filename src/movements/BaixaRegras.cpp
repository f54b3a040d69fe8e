/*
 * Decides whether cases may be written off and prepares a batch for the database. The refusal
 * functions return the first rule broken, or nullopt when the data may go on. A batch is kept as
 * item texts that carry the case id at their end, so the ids are read back from the texts before
 * being turned into an array.
 */
#include "movements/BaixaRegras.h"

namespace {
const QString kSeparador = QStringLiteral("   >>   ");
}  // namespace

bool StatusPermiteBaixa(int status) {
    return status == 1 || status == 2 || status == 6;
}

std::optional<Recusa> RecusaEstadoBaixa(int status) {
    if (StatusPermiteBaixa(status)) return std::nullopt;
    return Recusa{QStringLiteral("Este processo já se encontra em um desses estados: "
                                 "\r#sobrestado/extinto/baixado\r#arquivado definitivamente\r#ou "
                                 "com a distribuição cancelada"),
                  TipoMensagem::Simples, -1, QString()};
}

namespace {

// The magistrate, then the justification; controleJuiz names the magistrate's
// control on the screen that asks.
std::optional<Recusa> RecusaJuizEJustificativa(const QString& juizId, const QString& justificativa,
                                               const QString& controleJuiz) {
    // The judge is checked first, so with both fields blank only the judge is reported.
    if (juizId.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe o juiz"), TipoMensagem::Simples, -1, controleJuiz};
    if (justificativa.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe a justificativa"), TipoMensagem::Simples, -1,
                      QStringLiteral("strMotivo")};
    return std::nullopt;
}

}  // namespace

std::optional<Recusa> RecusaBaixa(const DadosBaixa& dados) {
    // The state comes before the typed fields, since no typing can change it.
    if (std::optional<Recusa> estado = RecusaEstadoBaixa(dados.StatusId)) return estado;
    return RecusaJuizEJustificativa(dados.JuizId, dados.Justificativa, QStringLiteral("intJuizId"));
}

std::optional<Recusa> RecusaBaixaLote(const DadosBaixaLote& dados) {
    return RecusaJuizEJustificativa(dados.JuizId, dados.Justificativa, QStringLiteral("intjuizid"));
}

QString JustificativaBaixaLote(const QString& texto, const QString& login) {
    return texto + QStringLiteral("\r\r   Resp: ") + login;
}

QString TextoItemLote(const QString& numeroUnico, int processoId) {
    // Number "123" and id 45 give 22 zeros, "123", the separator and "45".
    return numeroUnico.rightJustified(25, u'0') + kSeparador + QString::number(processoId);
}

int ProcessoDoItemLote(const QString& item) {
    // The last separator counts, because the id is what follows it; text after it that is not a
    // number also gives 0.
    const qsizetype posicao = item.lastIndexOf(kSeparador);
    if (posicao < 0) return 0;
    return item.mid(posicao + kSeparador.size()).trimmed().toInt();
}

bool ListaLote::Incluir(const QString& item, const QString& custas) {
    if (itens_.contains(item)) return false;
    itens_ << item;
    // Any answer other than exactly "S" is stored as "N", an empty one included.
    custas_ << (custas == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    return true;
}

bool ListaLote::Remover(const QString& item) {
    const qsizetype i = itens_.indexOf(item);
    if (i < 0) return false;
    itens_.removeAt(i);
    // The same index goes from both lists, which keeps each answer beside its case.
    custas_.removeAt(i);
    return true;
}

void ListaLote::Limpar() {
    itens_.clear();
    custas_.clear();
}

QList<int> ListaLote::Processos() const {
    QList<int> ids;
    for (const QString& item : itens_) ids << ProcessoDoItemLote(item);
    return ids;
}

QString ArrayProcessos(const QList<int>& processos) {
    QStringList textos;
    for (int id : processos) textos << QString::number(id);
    // Ids 12 and 45 give {12,45}; an empty list gives {}.
    return u'{' + textos.join(u',') + u'}';
}

QString ArrayCustas(const QStringList& custas) {
    return u'{' + custas.join(u',') + u'}';
}
