/*
 * Holds the checks and text conversions for a person's documents and for saving witnesses and
 * jurors. A document row passes through RecusaDocumentoPessoa before NumeroDocumentoGravado yields
 * the text to store. Refusals are returned as values carrying the message and the field concerned,
 * and nullopt means the data is accepted.
 */
#include "records/DocumentosPessoaRegras.h"

#include <QRegularExpression>

#include "platform/Documentos.h"
#include "records/CadastroParteRegras.h"

QString RemoverMascaraDocumento(const QString& numero, int tipo) {
    QString limpo = numero;
    limpo.remove(u'.');
    // "123.456.789-09" as a CPF becomes "12345678909", while "12.345-6" under another type keeps
    // its hyphen and becomes "12345-6".
    if (tipo == kDocumentoCPF || tipo == kDocumentoCNPJ) limpo.remove(u'-');
    if (tipo == kDocumentoCNPJ) limpo.remove(u'/');
    return limpo.trimmed();
}

bool ValidarCPFCNPJDocumento(const QString& digitos, int tipo) {
    static const QRegularExpression onze(QStringLiteral("^\\d{11}$"));
    static const QRegularExpression quatorze(QStringLiteral("^\\d{14}$"));
    if (tipo == kDocumentoCPF)
        return onze.match(digitos).hasMatch() && ValidarDigitosCPFCNPJ(digitos, tipo);
    if (tipo == kDocumentoCNPJ)
        return quatorze.match(digitos).hasMatch() && ValidarDigitosCPFCNPJ(digitos, tipo);
    return false;
}

QString MascaraNumeroDocumento(int tipo) {
    if (tipo == kDocumentoCPF) return kFormatoCPF;
    if (tipo == kDocumentoCNPJ) return kFormatoCNPJ;
    return {};
}

QString NumeroDocumentoExibido(const QString& numero, int tipo) {
    // A number of another length is shown as stored, since the mask would not fit it.
    if ((tipo == kDocumentoCPF && numero.size() == 11) ||
        (tipo == kDocumentoCNPJ && numero.size() == 14))
        return FormatarCPFCNPJ(numero);
    return numero;
}

namespace {

// A masked edit left untouched still holds its separators.
bool NumeroEmBranco(const QString& numero) {
    // The star also matches empty text, so no entry and an untouched mask both count as blank.
    static const QRegularExpression separadores(QStringLiteral("^[\\s./\\-_]*$"));
    return separadores.match(numero).hasMatch();
}

}  // namespace

std::optional<Recusa> RecusaDocumentoPessoa(const DadosDocumentoPessoa& d) {
    const QString numero = QStringLiteral("strNumeroDocumento");
    if (NumeroEmBranco(d.Numero))
        return Recusa{kDocumentoSemNumero, TipoMensagem::Simples, -1, numero};
    if (d.Tipo <= 0)
        return Recusa{kDocumentoSemTipo, TipoMensagem::Simples, -1,
                      QStringLiteral("intTipoDocumentoId")};
    // Types other than these two accept whatever number is not blank.
    if ((d.Tipo == kDocumentoCPF || d.Tipo == kDocumentoCNPJ) &&
        !ValidarCPFCNPJDocumento(RemoverMascaraDocumento(d.Numero, d.Tipo), d.Tipo))
        return Recusa{kDocumentoCPFCNPJInvalido, TipoMensagem::Simples, -1, numero};
    return std::nullopt;
}

// Uses the same stripping as the check in RecusaDocumentoPessoa, so the digits stored are the
// digits that were validated.
QString NumeroDocumentoGravado(const DadosDocumentoPessoa& d) {
    return RemoverMascaraDocumento(d.Numero, d.Tipo);
}

// A row still without a type could not pass RecusaDocumentoPessoa, so leaving the grid drops it
// instead of posting it.
SaidaGrade AoSairDaGrade(bool editando, int tipo) {
    if (!editando) return SaidaGrade::Nada;
    return tipo > 0 ? SaidaGrade::Postar : SaidaGrade::Cancelar;
}

std::optional<Recusa> RecusaTestemunha(const QString& nome) {
    if (nome.trimmed().isEmpty())
        return Recusa{kTestemunhaSemNome, TipoMensagem::Simples, 0,
                      QStringLiteral("strTestemunha")};
    return std::nullopt;
}

QDate DataNascimentoDigitada(const QString& texto) {
    return DataDigitada(texto);
}

std::optional<Recusa> RecusaJurado(const DadosJurado& d) {
    if (d.Nome.trimmed().isEmpty())
        return Recusa{kJuradoSemNome, TipoMensagem::Informacao, 0, QStringLiteral("strJurado")};
    // The comparison is exact, so the list's empty first item is refused, and the labels offered
    // to jurors must be spelled like this.
    if (d.Sexo != QLatin1String("Masculino") && d.Sexo != QLatin1String("Feminino"))
        return Recusa{kJuradoSemSexo, TipoMensagem::Informacao, 0, QStringLiteral("bolSexo")};
    // The birth date is optional: a blank or untouched mask passes, and only typed text that is no
    // date is refused.
    if (!NumeroEmBranco(d.Nascimento) && !DataNascimentoDigitada(d.Nascimento).isValid())
        return Recusa{kDataInvalida, TipoMensagem::Simples, 0, QStringLiteral("dtaNascimento")};
    return std::nullopt;
}
