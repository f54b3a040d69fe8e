/*
 * Holds the checks and texts of certificates as plain functions over values, with no database or
 * widget involved. A save goes through RecusaCertidao, which wraps the text gathered by
 * ErrosCertidao. The requester type, a one-digit text, decides which fields those checks look at.
 * The list filter yields only SQL conditions, and the caller still has to bind the parameters they
 * name.
 */
#include "distribution/CertidaoRegras.h"

#include <QDate>

// Does not stop at the first fault: each check appends its own line, so the user sees them
// together.
QString ErrosCertidao(const DadosCertidao& d, bool (*cpfValido)(const QString&, int)) {
    QString erros;
    // The date must exist in the calendar as well as fit the pattern: "31/02/2024" is refused.
    const bool dataValida =
        QDate::fromString(d.Data.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
    if (!dataValida || d.TipoComarcaId.trimmed().isEmpty() ||
        d.TipoSolicitante.trimmed().isEmpty() || d.Solicitante.trimmed().isEmpty() ||
        d.Periodo.trimmed().isEmpty())
        erros += QStringLiteral(
            "- Campos obrigatórios: data, tipo e período da certidão; tipo e "
            "nome do solicitante\r");
    // Type 4 is checked as a CNPJ (kind 2), any other type as a CPF (kind 1).
    const bool juridica = d.TipoSolicitante == QLatin1String("4");
    if (!d.Cpf.trimmed().isEmpty() && !cpfValido(d.Cpf.trimmed(), juridica ? 2 : 1))
        erros += QStringLiteral("- CPF/CNPJ do solicitante inválido\r");
    // A spouse CPF left over from another requester type is ignored, and an empty one is no fault.
    if (UsaConjuge(d.TipoSolicitante) && !d.CpfConjuge.trimmed().isEmpty() &&
        !cpfValido(d.CpfConjuge.trimmed(), 1))
        erros += QStringLiteral("- CPF do conjuge inválido\r");
    const bool filiacao = UsaFiliacao(d.TipoSolicitante);
    // Without a CPF, a person may be identified by RG, mother or father, one being enough. Type 4
    // has none of these, so an empty document is a fault there whatever the other fields hold.
    if (d.Cpf.trimmed().isEmpty() &&
        (!filiacao ||
         (d.Rg.trimmed().isEmpty() && d.Mae.trimmed().isEmpty() && d.Pai.trimmed().isEmpty())))
        erros += QStringLiteral(
            "- Deve ser informado pelo menos um dos dados a seguir: CPF, RG, "
            "nome do pai ou nome da mãe\r");
    if (UsaConjuge(d.TipoSolicitante) && d.Conjuge.trimmed().isEmpty())
        erros += QStringLiteral("- Cônjuge deve ser informado para certidão de casal\r");
    return erros;
}

std::optional<Recusa> RecusaCertidao(const DadosCertidao& dados,
                                     bool (*cpfValido)(const QString&, int)) {
    const QString erros = ErrosCertidao(dados, cpfValido);
    if (erros.isEmpty()) return std::nullopt;
    return Recusa{erros, TipoMensagem::Erro};
}

bool UsaOab(const QString& tipo) {
    return tipo == QLatin1String("3");
}
bool UsaConjuge(const QString& tipo) {
    return tipo == QLatin1String("2");
}
// True for everything but "4", an empty type included.
bool UsaFiliacao(const QString& tipo) {
    return tipo != QLatin1String("4");
}

QStringList CondicoesCertidoes(const FiltroCertidoes& f) {
    // The early return drops dates, situation and requester, so :intCertidaoId is then the only
    // parameter to bind.
    if (!f.Numero.trimmed().isEmpty()) return {QStringLiteral("c.intCertidaoId = :intCertidaoId")};
    QStringList condicoes;
    if (!f.DataInicial.trimmed().isEmpty())
        condicoes << QStringLiteral("c.dtaCertidao >= :dtaInicial");
    if (!f.DataFinal.trimmed().isEmpty()) condicoes << QStringLiteral("c.dtaCertidao <= :dtaFinal");
    // Null and blank text both count as no document. "Todas" matches no branch below and adds no
    // condition.
    const QString documento = QStringLiteral("btrim(coalesce(c.txtDocumento, '')) <> ''");
    if (f.Situacao == QLatin1String("Não emitidas"))
        condicoes << documento + QStringLiteral(" and c.dtaEmissao is null");
    else if (f.Situacao == QLatin1String("Emitidas"))
        condicoes << documento + QStringLiteral(" and c.dtaEmissao is not null");
    else if (f.Situacao == QLatin1String("Sem documento"))
        condicoes << QStringLiteral("btrim(coalesce(c.txtDocumento, '')) = ''");
    // strpos looks for the typed text literally, so % and _ are ordinary characters here, unlike
    // in a like pattern.
    if (!f.Solicitante.trimmed().isEmpty())
        condicoes << QStringLiteral("strpos(lower(c.strSolicitante), lower(:strSolicitante)) > 0");
    return condicoes;
}

QString MensagemEmissao(const QList<int>& semDocumento, int emitidas) {
    QString texto;
    // The first sentence appears only when some certificate lacks its document; the count follows
    // in either case.
    if (!semDocumento.isEmpty()) {
        QStringList numeros;
        for (int n : semDocumento) numeros << QString::number(n);
        texto = QStringLiteral("A(s) certidão(ões) (") + numeros.join(QStringLiteral(", ")) +
                QStringLiteral(") está(ão) sem documento gerado. ");
    }
    return texto + QStringLiteral("Será(ão) gerada(s) ") + QString::number(emitidas) +
           QStringLiteral(" certidão(ões).");
}
