/*
 * Decides what the cost-account forms show, accept and refuse, from plain values and without
 * widgets or database. Checks return an optional Recusa, empty when the input passes, and stop at
 * the first fault, so their order decides which message the user sees. The value of the action is
 * filtered key by key while typed and normalised again when its field is left. Item checks for the
 * intermediate form build on those of the initial one.
 */
#include "costs/ContasCustasRegras.h"

#include <QRegularExpression>

namespace {

Recusa Informar(const QString& mensagem, int aba, const QString& controle) {
    return Recusa{mensagem, TipoMensagem::Informacao, aba, controle};
}

}  // namespace

std::optional<PainelContagens> PainelDoTipoCalculo(int tipo) {
    switch (tipo) {
        case 1:
        case 6:
        case 15:
        case 17:
            // No panel to show, which differs from the nullopt below: that one tells the form to
            // change nothing.
            return PainelContagens{false, QString()};
        case 2:
        case 4:
        case 5:
        case 7:
        case 8:
        case 11:
        case 12:
        case 16:
            return PainelContagens{true, QString()};
        case 3:
        case 13:
        case 14:
            return PainelContagens{true, QStringLiteral("Nº ARs:")};
        case 9:
            return PainelContagens{true, QStringLiteral("Nº Impetrantes:")};
        case 10:
            return PainelContagens{true, QStringLiteral("Nº Folhas:")};
        default:
            return std::nullopt;
    }
}

bool TipoSemContagens(int tipo) {
    const std::optional<PainelContagens> painel = PainelDoTipoCalculo(tipo);
    // An unknown type has no panel at all and so does not count as a type without counts.
    return painel && !painel->Mostrar;
}

QString SomenteNumerosDoValor(const QString& texto) {
    QString numeros;
    for (const QChar c : texto)
        if (c == u',' || c == u'-' || (c >= u'0' && c <= u'9')) numeros.append(c);
    return numeros;
}

bool ValorDigitadoConverte(const QString& texto) {
    // Needs a digit on at least one side of the comma, so "," alone fails. A leading sign and
    // outer spaces pass.
    static const QRegularExpression numero(QStringLiteral("^\\s*[-+]?(\\d+,?\\d*|,\\d+)\\s*$"));
    return numero.match(texto).hasMatch();
}

TeclaValorCustas TeclaValorAcao(const QString& atual, QChar tecla) {
    const ushort codigo = tecla.unicode();
    // Judges the text already in the field, not the text with the new key. With "1,2" a second
    // comma is accepted; the next key then finds "1,2,", is refused, and the last character goes.
    // Codes 65 to 122, "A" to "z", skip this test and are refused below without a message.
    if ((codigo < 65 || codigo > 122) && !atual.isEmpty() && !ValorDigitadoConverte(atual))
        return TeclaValorCustas{false, true, QStringLiteral("Valor incorreto")};
    const bool aceita = tecla == u',' || (tecla >= u'0' && tecla <= u'9');
    // Character 8 is backspace: it is not inserted, but removes the last character.
    return TeclaValorCustas{aceita, tecla == QChar(8), QString()};
}

ValorAoSair ValorAcaoAoSair(const QString& texto) {
    if (texto.trimmed().isEmpty()) return ValorAoSair{texto, QString()};
    const std::optional<Dinheiro> valor = Dinheiro::DoTexto(texto);
    // The sign is judged on the text as typed, before the cleaning below drops other characters.
    if (valor && valor->Centavos() < 0)
        return ValorAoSair{QStringLiteral("0,00"),
                           QStringLiteral("Valor negativo é inválido para as custas!")};
    // A failed first conversion is not yet an error. "1.234,5" is cleaned to "1234,5", and only
    // this second conversion decides whether the value is readable.
    const std::optional<Dinheiro> limpo = Dinheiro::DoTexto(SomenteNumerosDoValor(texto));
    if (!limpo) return ValorAoSair{QStringLiteral("0,00"), QStringLiteral("Valor incorreto")};
    return ValorAoSair{limpo->Formatar(u"###0.00;(###0.00)"), QString()};
}

QString DigitosDoBoleto(const QString& digitado, bool dezessete) {
    return digitado.trimmed().left(dezessete ? 17 : 11);
}

std::optional<Recusa> RecusaCustasValidas(bool validas, int itens, Dinheiro total) {
    if (!validas) return std::nullopt;
    // Comes before the total, so an account without items gets this message and not the one about
    // a zero total.
    if (itens <= 0)
        return Informar(QStringLiteral("É preciso informar pelo menos uma discriminação das "
                                       "custas para validar as custas!"),
                        -1, QString());
    if (total.Centavos() <= 0)
        return Informar(
            QStringLiteral("O total das custas deve ser maior que zero para validar as custas!"),
            -1, QString());
    return std::nullopt;
}

std::optional<Recusa> RecusaItemCustas(bool temTipo, const std::optional<Dinheiro>& valor) {
    if (valor && valor->Centavos() < 0)
        return Recusa{QStringLiteral("Não é permitida a entrada de valores negativos"),
                      TipoMensagem::Simples, -1, QStringLiteral("edtValorItem")};
    // With both missing, the refusal points to the kind, the first field to fill.
    if (!temTipo || !valor)
        return Informar(QStringLiteral("Os campos tem de ser preenchidos!\r"
                                       "Ou tecle <ESC> para cancelar as alterações."),
                        -1,
                        temTipo ? QStringLiteral("edtValorItem") : QStringLiteral("cbTipoItem"));
    return std::nullopt;
}

std::optional<Recusa> RecusaItemIntermediaria(bool temTipo, const std::optional<Dinheiro>& valor) {
    // Only zero is caught here; a negative amount gets the same message from RecusaItemCustas.
    // Zero is therefore refused even before a missing kind.
    if (valor && valor->Centavos() == 0)
        return Recusa{QStringLiteral("Não é permitida a entrada de valores negativos"),
                      TipoMensagem::Simples, -1, QStringLiteral("edtValorItem")};
    return RecusaItemCustas(temTipo, valor);
}

// A namespace-level const is local to its file by default; the extern declaration in the included
// header makes this one visible to the forms.
const QString kCamposCalculoAzuis = QStringLiteral("Os campos na cor azul tem de ser preenchidos!");

std::optional<Recusa> RecusaCustasIniciais(const DadosCustasIniciais& d) {
    const QString codigo = d.CodigoCompetencia.trimmed();
    bool numero = false;
    const int codigoId = codigo.toInt(&numero);
    // The typed code and the list must agree: "12" passes only while the list shows id 12. An
    // empty code skips the test and leaves the choice to the list.
    if (!codigo.isEmpty() && (!numero || codigoId != d.CompetenciaLista))
        return Recusa{QStringLiteral("Erro no Código da Competência."), TipoMensagem::Aviso,
                      abacustas::Classificacao, QStringLiteral("intCompetenciaId")};
    // A new account has no id yet, so its items are not judged.
    if (d.ContaExistente) {
        if (auto recusa = RecusaCustasValidas(d.Validas, d.Itens, d.Total)) return recusa;
    }
    // Still needed after the code check, which an empty code passes with nothing chosen in the
    // list.
    if (d.CompetenciaLista < 0)
        return Recusa{QStringLiteral("Por favor, informe a competência!"), TipoMensagem::Simples,
                      abacustas::Classificacao, QStringLiteral("intCompetenciaId")};
    // An empty tree offers nothing to select, so no class is demanded then.
    if (d.ArvoreTemNos && !d.FolhaSelecionada)
        return Recusa{QStringLiteral("Por favor, selecione uma Classe CNJ na árvore!"),
                      TipoMensagem::Simples, abacustas::Classificacao, QStringLiteral("tvClasses")};
    if (d.TipoCalculo < 0)
        return Recusa{QStringLiteral("Por favor, selecione um tipo de cálculo das custas!"),
                      TipoMensagem::Simples, abacustas::Informacoes,
                      QStringLiteral("IntTipoCalculoId")};
    if (d.ValorAcao.trimmed().isEmpty())
        return Recusa{kCamposCalculoAzuis, TipoMensagem::Simples, abacustas::Informacoes,
                      QStringLiteral("monAcao")};
    return std::nullopt;
}

EstadoConta EstadoDaConta(int status) {
    if (status == statuscustas::Valido)
        return EstadoConta{QStringLiteral("&Cancelar"), false, false};
    if (status == statuscustas::Cancelado) return EstadoConta{QString(), false, false};
    // Reached by drafts, pending accounts and any unknown status: these stay editable and can be
    // deleted instead of cancelled.
    return EstadoConta{QStringLiteral("&Apagar"), true, true};
}

std::optional<Recusa> RecusaBoletoIntermediaria(int status, const QString& numeroBoleto) {
    if (status != statuscustas::Valido) return std::nullopt;
    // The slip masks contain a fixed hyphen, so a field without digits can still read "-"; that
    // counts as empty.
    if (numeroBoleto.trimmed().isEmpty() || numeroBoleto.trimmed() == QStringLiteral("-"))
        return Recusa{QStringLiteral("É necessário preencher o número do boleto!"),
                      TipoMensagem::Simples, -1, QStringLiteral("intNumeroBoleto")};
    return std::nullopt;
}

QString MensagemErroCustas(const QString& titulo, int erro, const QString& mensagem) {
    // The message is placed right after "no ", so it must read as the end of that sentence. Each
    // "\r" starts a new line in the box.
    return titulo + QStringLiteral("\rErro N.:") + QString::number(erro) +
           QStringLiteral("\r Ocorreu um erro no ") + mensagem +
           QStringLiteral("\r Por favor, tente novamente.");
}
