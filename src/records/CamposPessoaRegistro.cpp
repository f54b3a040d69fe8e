/*
 * Creates the edits and lists of a person, lays them out on a page, clears the lists and binds
 * what was entered to a write statement. MontarCamposPessoa has to run first, because the other
 * two methods dereference the widgets it stores in the members. The one member that may stay null
 * after it is strResponsavel, so code that touches it tests the pointer.
 */
#include "records/CamposPessoaRegistro.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "records/DocumentosPessoaRegras.h"
#include "records/GradeDocumentosPessoa.h"

// Works in two passes: it creates the controls, then places them row by row. The grid is installed
// on t, so the page must not have a layout already. The name edit is returned and not kept in a
// member, because its column differs by register and the caller has to hold it.
TwwDBEdit* TCamposPessoaRegistro::MontarCamposPessoa(QWidget* t, const ModeloCamposPessoa& m) {
    auto* grade = new QGridLayout(t);
    // The limit also cuts a longer text set by code, not just one typed by the user, so lowering a
    // number here can shorten a loaded value.
    const auto edit = [t](const QString& nome, int tamanho) {
        auto* e = new TwwDBEdit(t, nome);
        e->setMaxLength(tamanho);
        return e;
    };
    TwwDBEdit* strNome = edit(m.colunaNome, 200);
    strEndereco = edit(QStringLiteral("strEndereco"), 100);
    strBairro = edit(QStringLiteral("strBairro"), 100);
    strComplemento = edit(QStringLiteral("strComplemento"), 100);
    strCEP = new TMaskEdit(t, QStringLiteral("strCEP"));
    strCEP->SetEditMask(m.mascaraCep);
    intMunicipioId = NovaListaPessoa(t, QStringLiteral("intMunicipioId"), ListaPessoa::Municipio);
    strFoneResidencial = edit(QStringLiteral("strFoneResidencial"), 30);
    strFoneComercial = edit(QStringLiteral("strFoneComercial"), 30);
    strCelular = edit(QStringLiteral("strCelular"), 30);
    strFax = edit(QStringLiteral("strFax"), 30);
    strEmail = edit(QStringLiteral("strEmail"), 50);
    dtaNascimento = new TMaskEdit(t, QStringLiteral("dtaNascimento"));
    dtaNascimento->SetEditMask(m.mascaraNascimento);
    strPai = edit(QStringLiteral("strPai"), 200);
    strMae = edit(QStringLiteral("strMae"), 200);
    intProfissaoId = NovaListaPessoa(t, QStringLiteral("intProfissaoId"), ListaPessoa::Profissao);
    intMunicipioNaturalidadeId =
        NovaListaPessoa(t, QStringLiteral("intMunicipioNaturalidadeId"), ListaPessoa::Municipio);
    intNacionalidadeId =
        NovaListaPessoa(t, QStringLiteral("intNacionalidadeId"), ListaPessoa::Nacionalidade);
    intEstadoCivilId =
        NovaListaPessoa(t, QStringLiteral("intEstadoCivilId"), ListaPessoa::EstadoCivil);
    strLocalTrabalho = edit(QStringLiteral("strLocalTrabalho"), 100);
    intGrauInstrucaoId =
        NovaListaPessoa(t, QStringLiteral("intGrauInstrucaoId"), ListaPessoa::GrauInstrucao);
    if (m.comResponsavel) strResponsavel = edit(QStringLiteral("strResponsavel"), 200);
    bolSexo = new TComboBox(t, QStringLiteral("bolSexo"));
    // The empty item must stay at index 0: LimparListasPessoa selects that index to mean no
    // choice, and PassarDadosPessoa turns its empty text into NULL.
    bolSexo->addItem(QString());
    bolSexo->addItems(m.sexos);

    int linha = 0;
    // Columns go in pairs, caption then control, so coluna is 0 for the left field and 2 for the
    // right one. A largura of 3 lets a control take the rest of the row. The row counter is
    // captured by reference, so each ++linha below moves the next calls down.
    const auto campo = [&](const QString& rotulo, QWidget* controle, int coluna = 0,
                           int largura = 1) {
        QLabel* legenda = Rotulo(t, {}, rotulo);
        // The caption's shortcut letter leads to its field.
        legenda->setBuddy(controle);
        LinhaRotulada(grade, linha, coluna, legenda, controle, largura);
    };
    campo(m.legendaNome, strNome, 0, 3);
    ++linha;
    campo(m.legendaEndereco, strEndereco, 0, 3);
    ++linha;
    campo(m.legendaBairro, strBairro);
    campo(m.legendaComplemento, strComplemento, 2);
    ++linha;
    campo(m.legendaMunicipio, intMunicipioId);
    campo(QStringLiteral("CEP:"), strCEP, 2);
    ++linha;
    campo(QStringLiteral("Fone Residencial:"), strFoneResidencial);
    campo(QStringLiteral("Fone Comercial:"), strFoneComercial, 2);
    ++linha;
    campo(QStringLiteral("Celular:"), strCelular);
    campo(QStringLiteral("Fax:"), strFax, 2);
    ++linha;
    campo(QStringLiteral("E-mail:"), strEmail);
    campo(m.legendaNascimento, dtaNascimento, 2);
    ++linha;
    campo(QStringLiteral("Pai:"), strPai, 0, 3);
    ++linha;
    campo(QStringLiteral("Mãe:"), strMae, 0, 3);
    ++linha;
    campo(QStringLiteral("Profissão:"), intProfissaoId);
    campo(m.legendaNaturalidade, intMunicipioNaturalidadeId, 2);
    ++linha;
    campo(QStringLiteral("Nacionalidade:"), intNacionalidadeId);
    campo(QStringLiteral("Estado Civil:"), intEstadoCivilId, 2);
    ++linha;
    campo(QStringLiteral("Local de Trabalho:"), strLocalTrabalho);
    campo(QStringLiteral("Grau de Instrução:"), intGrauInstrucaoId, 2);
    ++linha;
    // Without a responsible person, the sex list takes the left place in this row, so no gap is
    // left.
    if (strResponsavel) {
        campo(QStringLiteral("Responsável:"), strResponsavel);
        campo(m.legendaSexo, bolSexo, 2);
    } else {
        campo(m.legendaSexo, bolSexo);
    }
    // The increment comes first, so the stretch goes to the empty row under the last fields. The
    // last fields are in row 12 and row 13 takes the spare height, which keeps the fields together
    // at the top.
    grade->setRowStretch(++linha, 1);
    return strNome;
}

// Text edits and masked edits are not touched here; a caller that wants a blank form has to clear
// them itself.
void TCamposPessoaRegistro::LimparListasPessoa() {
    bolSexo->setCurrentIndex(0);
    for (TwwDBLookupCombo* lista : {intMunicipioId, intProfissaoId, intMunicipioNaturalidadeId,
                                    intNacionalidadeId, intEstadoCivilId, intGrauInstrucaoId})
        lista->SetLookupValue({});
}

void TCamposPessoaRegistro::PassarDadosPessoa(Query& gravar, bool paisEmMaiusculas) const {
    // The parameter names must match those in the register's statement. Fields that need more than
    // the empty-to-NULL step are left out of this table and bound one by one below.
    const std::pair<const char*, QLineEdit*> textos[] = {{"strEndereco", strEndereco},
                                                         {"strComplemento", strComplemento},
                                                         {"strBairro", strBairro},
                                                         {"strFoneResidencial", strFoneResidencial},
                                                         {"strFoneComercial", strFoneComercial},
                                                         {"strCelular", strCelular},
                                                         {"strFax", strFax},
                                                         {"strEmail", strEmail},
                                                         {"strLocalTrabalho", strLocalTrabalho}};
    for (const auto& [nome, controle] : textos)
        gravar.ParamByName(nome) = TextoOuNuloPessoa(controle->text());
    // When the field was not built, its parameter is not bound here at all, not even as NULL.
    if (strResponsavel)
        gravar.ParamByName("strResponsavel") = TextoOuNuloPessoa(strResponsavel->text());
    // Capitals are applied before the empty test, so a blank name becomes NULL under either
    // setting.
    const auto pais = [paisEmMaiusculas](const QString& nome) {
        return TextoOuNuloPessoa(paisEmMaiusculas ? nome.toUpper() : nome);
    };
    gravar.ParamByName("strPai") = pais(strPai->text());
    gravar.ParamByName("strMae") = pais(strMae->text());
    // An untouched masked edit still holds its separators, so the typed part is taken out before
    // the test for empty text.
    gravar.ParamByName("strCEP") = TextoOuNuloPessoa(TextoDigitadoPessoa(strCEP));
    const std::pair<const char*, TwwDBLookupCombo*> listas[] = {
        {"intMunicipioId", intMunicipioId},
        {"intEstadoCivilId", intEstadoCivilId},
        {"intNacionalidadeId", intNacionalidadeId},
        {"intProfissaoId", intProfissaoId},
        {"intGrauInstrucaoId", intGrauInstrucaoId},
        {"intMunicipioNaturalidadeId", intMunicipioNaturalidadeId}};
    for (const auto& [nome, lista] : listas) {
        gravar.ParamByName(nome) = IdOuNuloPessoa(lista);
        // The value may be NULL, and a null variant carries no type, so the integer type is stated
        // separately, after the assignment.
        gravar.ParamByName(nome).DataType = TipoCampo::Inteiro;
    }
    // A person without a birth date keeps none.
    const QDate nascimento = DataNascimentoDigitada(TextoDigitadoPessoa(dtaNascimento));
    // Text that is not a date is also written as NULL, with no message: "31/02/1990" would lose
    // the entry. A register that wants to refuse it must check before calling, as RecusaJurado
    // does.
    gravar.ParamByName("dtaNascimento") =
        nascimento.isValid() ? QVariant(QDateTime(nascimento, QTime(0, 0))) : QVariant();
    gravar.ParamByName("dtaNascimento").DataType = TipoCampo::DataHora;
    const QString sexo = bolSexo->currentText();
    // "Masculino" is bound as "M" and "Feminino" as "F", so two entries of the list must not share
    // a first letter.
    gravar.ParamByName("bolSexo") = sexo.isEmpty() ? QVariant() : QVariant(sexo.left(1));
}
