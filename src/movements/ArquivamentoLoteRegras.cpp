/*
 * Judges a batch archive before it starts, judges each case by the state read for it, and words
 * the outcome. The functions share no state: one checks the form once, another turns each refused
 * case into a short note, and the two message builders take such notes as one string. Each note
 * ends in ", " so that several can be joined as they are. The two functions on appending links
 * compare item texts against the batch and never change it.
 */
#include "movements/ArquivamentoLoteRegras.h"

#include <QLocale>

#include "framework/Vocabulario.h"

namespace {

const QString kTenteNovamente = QStringLiteral(
    "Tente novamente. Se o erro persistir, entre em contato com o setor de atendimento.");

// The same four codes stand in the single archive's StatusRecusaArquivamento, so a change belongs
// in both. Status 6 is among them, so a provisionally archived case is refused even for a
// definitive archive.
bool StatusRecusaArquivamentoLote(int status) {
    return status == 4 || status == 6 || status == 7 || status == 8;
}

}  // namespace

std::optional<Recusa> RecusaArquivamentoLote(const DadosArquivamentoLote& dados) {
    const auto recusa = [](const QString& mensagem, const QString& controle) {
        return Recusa{mensagem, TipoMensagem::Simples, -1, controle};
    };
    if (dados.Processos == 0)
        return recusa(QStringLiteral("Selecione processo(s) para iniciar o arquivamento."), {});
    if (dados.Juiz.trimmed().isEmpty())
        return recusa(QStringLiteral("Informe o juiz"), QStringLiteral("intjuizid"));
    if (dados.Motivo.trimmed().isEmpty())
        return recusa(QStringLiteral("Informe a justificativa"), QStringLiteral("strMotivo"));
    if (dados.Localizar && dados.Localizacao.trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor, informe a localização do processo!"),
                      QStringLiteral("strLocalizacao"));
    return std::nullopt;
}

// The first reason found wins: a case in status 8 that is also with the judge gets only the status
// note.
QString NotaRecusaArquivamentoLote(const SituacaoArquivamentoLote& caso) {
    const QString id = QString::number(caso.ProcessoId);
    if (StatusRecusaArquivamentoLote(caso.StatusId))
        return id + u'(' + caso.StatusNome + QStringLiteral("), ");
    if (caso.SetorId == setor::Distribuicao)
        return id + QStringLiteral("(processo está na distribuição), ");
    if (caso.Concluso) return id + QStringLiteral("(processo está concluso ao juiz), ");
    return {};
}

// One end in the batch is enough for a link to pass; a case without links answers false.
bool ApensoForaDoLote(const QList<VinculoApensoLote>& vinculos, const ListaLote& lote) {
    for (const VinculoApensoLote& v : vinculos)
        if (!lote.Contem(v.Principal) && !lote.Contem(v.Apensado)) return true;
    return false;
}

// With B in the batch, the links A-B and A-C give A, C: B is skipped as present, and the second A
// because `novos` already holds it.
QStringList ApensosAIncluir(const QList<VinculoApensoLote>& vinculos, const ListaLote& lote) {
    QStringList novos;
    for (const VinculoApensoLote& v : vinculos)
        for (const QString& item : {v.Principal, v.Apensado})
            if (!lote.Contem(item) && !novos.contains(item)) novos << item;
    return novos;
}

QString MensagemResultadoArquivamentoLote(bool definitivo, int quantidade, const QString& erros) {
    if (quantidade <= 0) return {};
    const QString lista = erros.trimmed();
    if (lista.isEmpty())
        return definitivo ? QStringLiteral("Processos arquivados definitivamente com sucesso.")
                          : QStringLiteral("Processos arquivados provisoriamente com sucesso.");
    return (definitivo ? QStringLiteral("Erro ao arquivar definitivamente o(s) processo(s) ")
                       : QStringLiteral("Erro ao arquivar provisoriamente o(s) processo(s) ")) +
           lista + QStringLiteral(".\r") + kTenteNovamente + QStringLiteral("\r\r");
}

QString MensagemFalhaArquivamentoLote(bool definitivo, const QString& erros,
                                      const QString& mensagem) {
    return (definitivo ? QStringLiteral("Erro ao Arquivar o(s) processo(s) ")
                       : QStringLiteral("Erro ao Arquivar Provisoriamente o(s) processo(s) ")) +
           erros + QStringLiteral(".\r") + kTenteNovamente + QStringLiteral("\r\rMensagem: ") +
           mensagem;
}

// The locale is fixed, so the thousands separator does not follow the machine's regional settings.
QString TextoQuantidadeProcessos(int quantidade) {
    return QStringLiteral("  ") +
           QLocale(QLocale::Portuguese, QLocale::Brazil).toString(quantidade) +
           QStringLiteral(" processo(s)");
}
