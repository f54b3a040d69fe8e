/*
 * Describes small register tables as data and runs them all through one form class. Declaracoes
 * builds the list of tables once; from a table's declaration TFormTabelaSimples makes the
 * controls, the list's SQL and the grid, and it calls the declared hooks when shown, after a row
 * change, before a save and after a search. The same SQL feeds the printed list, which
 * RelatorioDaTabela describes and TFormRelatorioLista lays out. Hooks and selectors find their
 * controls by column name, so a name in a declaration must match the one the hook asks for.
 */
#include "admin/TabelasSimples.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/InstrucoesTabela.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

using Tipo = ColunaTabelaSimples::Tipo;

// Here tamanho is both the most characters the edit takes and the base of the column's width in
// the grid. An empty grade keeps the column out of the grid, and an empty relatorio keeps it out
// of the printed list; the field still appears in the form.
ColunaTabelaSimples Texto(const char* nome, const char* rotulo, int tamanho, const char* grade,
                          const char* relatorio = "") {
    return {QString::fromUtf8(nome),  QString::fromUtf8(rotulo),   Tipo::Texto, tamanho,
            QString::fromUtf8(grade), QString::fromUtf8(relatorio)};
}

ColunaTabelaSimples Marca(const char* nome, const char* rotulo, const char* grade,
                          const char* relatorio = "") {
    return {QString::fromUtf8(nome),  QString::fromUtf8(rotulo),   Tipo::Marca, 1,
            QString::fromUtf8(grade), QString::fromUtf8(relatorio)};
}

// The captions and the stored values are two lists matched by position, so they must have the same
// length and order: "Ativo" goes with "A" and "Passivo" with "P".
ColunaTabelaSimples Opcoes(const char* nome, const char* titulo, QStringList opcoes,
                           QStringList valores, const char* grade, const char* relatorio) {
    return {QString::fromUtf8(nome),
            QString::fromUtf8(titulo),
            Tipo::Opcoes,
            1,
            QString::fromUtf8(grade),
            QString::fromUtf8(relatorio),
            std::move(opcoes),
            std::move(valores)};
}

// Takes the column by value and returns it, so that it can wrap the call that builds the column
// inside a declaration.
ColunaTabelaSimples Maiusculas(ColunaTabelaSimples coluna) {
    coluna.maiusculas = true;
    return coluna;
}

// The size 10 does not limit what is typed: the form gives number fields a range of their own,
// from 0 to 999999999.
ColunaTabelaSimples Numero(const char* nome, const char* rotulo, const char* grade,
                           const char* relatorio = "") {
    return {QString::fromUtf8(nome),  QString::fromUtf8(rotulo),   Tipo::Numero, 10,
            QString::fromUtf8(grade), QString::fromUtf8(relatorio)};
}

// No report title is set, so a date column never enters the list that RelatorioDaTabela builds.
ColunaTabelaSimples Data(const char* nome, const char* rotulo, const char* grade) {
    return {QString::fromUtf8(nome), QString::fromUtf8(rotulo), Tipo::Data, 19,
            QString::fromUtf8(grade)};
}

// With neither a grid title nor a report title, the text shows in the form alone.
ColunaTabelaSimples Rico(const char* nome, const char* rotulo) {
    return {QString::fromUtf8(nome), QString::fromUtf8(rotulo), Tipo::Rico, 0};
}

// FormShow reads the columns of the SQL by position: the first is the key that is stored, the
// second the text that is shown. A selector filtered by another one also needs a third, the value
// to compare with that other selector.
ColunaTabelaSimples Lista(const char* nome, const char* rotulo, const char* sql,
                          const char* grade = "") {
    ColunaTabelaSimples coluna{QString::fromUtf8(nome), QString::fromUtf8(rotulo), Tipo::Lista, 10,
                               QString::fromUtf8(grade)};
    coluna.sqlLista = QString::fromUtf8(sql);
    return coluna;
}

// Unlike Opcoes, which becomes a group of radio buttons, this becomes a drop-down list; its
// captions and values are also matched by position.
ColunaTabelaSimples Escolha(const char* nome, const char* rotulo, QStringList opcoes,
                            QStringList valores, const char* grade) {
    return {QString::fromUtf8(nome),
            QString::fromUtf8(rotulo),
            Tipo::Escolha,
            1,
            QString::fromUtf8(grade),
            QString(),
            std::move(opcoes),
            std::move(valores)};
}

ColunaTabelaSimples Mascarado(ColunaTabelaSimples coluna, const char* mascara) {
    coluna.mascara = QString::fromUtf8(mascara);
    return coluna;
}

// The masks of a CEP and of a telephone number, as the other address forms
// type them.
constexpr const char* kMascaraCep = "#####-###";
constexpr const char* kMascaraFone = "(##)####-####";

// A masked edit of a declared column: with nothing typed its text is only
// the mask's separators, which is no value at all.
class EdicaoMascarada : public TMaskEdit {
  public:
    using TMaskEdit::TMaskEdit;
    // Blanks, brackets and hyphens do not count as content: "(  )    -    " becomes an empty
    // value, while one typed digit is enough to keep the text as the base gives it.
    ValorControle ValorInstrucao() override {
        const ValorControle valor = TMaskEdit::ValorInstrucao();
        const bool soSeparadores = std::none_of(valor.texto.cbegin(), valor.texto.cend(),
                                                [](QChar c) { return c.isLetterOrNumber(); });
        return soSeparadores ? ValorControle::Convertido(QString()) : valor;
    }
};

// A selector whose list, when it opens, holds only the rows of the value
// another selector holds; it stays closed while that one holds nothing.
class SeletorFiltrado : public TwwDBLookupCombo {
  public:
    SeletorFiltrado(QWidget* pai, const ColunaTabelaSimples& coluna)
        : TwwDBLookupCombo(pai, coluna.nome), coluna_(coluna) {}

    // Every row the selector may offer.
    void DefinirTodas(const TabelaLookup& tabela) {
        // The full list is kept aside because showPopup replaces the offered rows with a part of
        // them.
        todas_ = tabela;
        DefinirLinhas(tabela);
    }
    void OferecerTodas() {
        // Comparing the sizes is enough: a filtered list is taken from todas_, so the same number
        // of rows means the same rows. Without this step, the next row loaded would meet a list
        // narrowed to the value of an earlier one.
        if (Linhas().Linhas.size() != todas_.Linhas.size()) DefinirLinhas(todas_);
    }

    void showPopup() override {
        // The other selector is looked up in the whole window by its column name. If none is
        // found, its value is taken as empty, just as when nothing is chosen in it.
        auto* filtro = window()->findChild<TwwDBLookupCombo*>(coluna_.filtroAoAbrir);
        const QString valor = filtro ? filtro->LookupValue() : QString();
        // A refusal returns before the base is called, so the list stays closed. A column without
        // this rule opens even on an empty value and then offers the rows whose third column is
        // empty.
        if (coluna_.recusaSemFiltro) {
            if (const auto recusa = coluna_.recusaSemFiltro(valor)) {
                MostrarRecusaNaTela(window(), *recusa);
                return;
            }
        }
        // The filter is an exact text match on the third column. For the main municipality that
        // column is intUFId: with a UF of key "5" chosen, only the rows carrying "5" are offered.
        TabelaLookup filtradas{todas_.Colunas, {}};
        for (const QStringList& linha : todas_.Linhas)
            if (linha.value(2) == valor) filtradas.Linhas.append(linha);
        DefinirLinhas(filtradas);
        TwwDBLookupCombo::showPopup();
    }

  private:
    // A reference to the column's declaration, which must outlive the selector; the columns from
    // Declaracoes last as long as the program.
    const ColunaTabelaSimples& coluna_;
    TabelaLookup todas_;
};

// While a save runs, the failure it shows is told in the form's own words;
// every other message goes through unchanged.
class FalhaNasPalavrasDoFormulario : public ServicoMensagens {
  public:
    // The service in force is taken in the initializer list, before this object installs itself in
    // the body. In the other order anterior_ would point to this object and Mostrar would call
    // itself without end.
    explicit FalhaNasPalavrasDoFormulario(QString texto)
        : texto_(std::move(texto)), anterior_(&Mensagens()) {
        DefinirServicoMensagens(this);
    }
    // Puts back the service found at construction, so such objects must end in the reverse order
    // of their creation, as they do when each lives in a block.
    ~FalhaNasPalavrasDoFormulario() override { DefinirServicoMensagens(anterior_); }
    // A copy would put the earlier service back when it ended, while the first object was still
    // meant to be in force.
    FalhaNasPalavrasDoFormulario(const FalhaNasPalavrasDoFormulario&) = delete;
    FalhaNasPalavrasDoFormulario& operator=(const FalhaNasPalavrasDoFormulario&) = delete;

    Resposta Mostrar(TipoMensagem tipo, const QString& texto, Botoes botoes,
                     const QString& titulo) override {
        return anterior_->Mostrar(tipo, tipo == TipoMensagem::Erro ? texto_ : texto, botoes,
                                  titulo);
    }
    bool PedirTexto(const QString& titulo, const QString& rotulo, QString& valor,
                    bool senha) override {
        return anterior_->PedirTexto(titulo, rotulo, valor, senha);
    }

  private:
    QString texto_;
    ServicoMensagens* anterior_;
};

// Gives null when the form has no column of that name or its control is of another class. The
// hooks below use the result unchecked, so the name, in its exact case, and the class must fit the
// declaration.
template <class C>
C* Controle(const TFormTabelaSimples& form, const char* nome) {
    return qobject_cast<C*>(form.Coluna(QString::fromUtf8(nome)));
}

// The declarations whose rows have rules of their own, or belong to a
// district, or are kept from the administration menu.
void AcrescentarTabelasComRegras(std::vector<TabelaSimples>& tabelas);

// The first tables are shared by every district: none of them carries the
// district, so neither the list nor the numbering is narrowed by it; those
// with rules of their own, or of a district, follow.
const std::vector<TabelaSimples>& Declaracoes() {
    // Built at the first call and not changed afterwards, so references and pointers to its tables
    // and columns stay valid until the program ends.
    static const std::vector<TabelaSimples> tabelas = [] {
        // The first column of each table has a special part: the generated SQL sorts by it, the
        // search field looks in it and, unless posicionarPor says otherwise, the saved row is
        // found again by it. The text after the columns is the report's title; left empty, it
        // hides the print button.
        std::vector<TabelaSimples> lista = {
            {QStringLiteral("TFormEstadoCivil"),
             QStringLiteral("Cadastrar Estado Civil"),
             QStringLiteral("tblEstadoCivil"),
             QStringLiteral("intEstadoCivilId"),
             {Texto("strEstadoCivil", "Estado Civil:", 100, "Estado Civil")},
             {}},
            {QStringLiteral("TFormFaseProcesso"),
             QStringLiteral("Cadastrar Fase do Processo"),
             QStringLiteral("tblProcessoFase"),
             QStringLiteral("intProcessoFaseId"),
             {Texto("strProcessoFase", "Fase do Processo:", 100, "Fase do Processo")},
             {}},
            {QStringLiteral("TFormGrauInstrucao"),
             QStringLiteral("Cadastrar Grau de Instrução"),
             QStringLiteral("tblGrauInstrucao"),
             QStringLiteral("intGrauInstrucaoId"),
             {Texto("StrGrauInstrucao", "Grau de Instrução:", 100, "Grau de Instrução")},
             {}},
            {QStringLiteral("TFormQualificacaoParte"),
             QStringLiteral("Cadastrar Qualificação de Parte"),
             QStringLiteral("tblQualificacao"),
             QStringLiteral("intQualificacaoId"),
             {Texto("strQualificacao", "Qualificação:", 150, "Qualificação")},
             {}},
            {QStringLiteral("TFormSituacaoMandado"),
             QStringLiteral("Cadastrar Situação Mandado"),
             QStringLiteral("tblMandadoHistoricoSituacao"),
             QStringLiteral("intMandadoHistoricoSituacaoId"),
             {Texto("strMandadoHistoricoSituacao", "Situação Mandado:", 100, "Situação Mandado",
                    "Situação Mandado"),
              Marca("bolMostraSituacao", "Mostra Situação", "Mostra")},
             QStringLiteral("Relatório de Situação do Mandado")},
            {QStringLiteral("TFormTipoSituacaoJuiz"),
             QStringLiteral("Cadastrar Tipo de Situação do Juiz"),
             QStringLiteral("tblTipoSituacaoJuiz"),
             QStringLiteral("intTipoSituacaoJuizId"),
             {Texto("StrTipoSituacaoJuiz", "Situação do Juiz:", 100, "Situação Juiz",
                    "Situação Juiz"),
              Marca("bolSituacaoAtiva", "Ativo", "Ativo", "Ativo")},
             QStringLiteral("Relatório de Situação do Juiz")},
            {QStringLiteral("TFormTipoAudiencia"),
             QStringLiteral("Cadastrar Tipo de Audiência"),
             QStringLiteral("tblTipoAudiencia"),
             QStringLiteral("intTipoAudienciaId"),
             {Texto("strTipoAudiencia", "Tipo de Audiência:", 150, "Tipo Audiência",
                    "Tipo Audiência")},
             QStringLiteral("Relatório de Tipo de Audiência")},
            {QStringLiteral("TFormTipoEvento"),
             QStringLiteral("Cadastrar Tipo Evento"),
             QStringLiteral("tblTipoEvento"),
             QStringLiteral("intTipoEventoId"),
             {Texto("strTipoEvento", "Tipo Evento:", 150, "Tipo Evento", "Tipo Evento")},
             QStringLiteral("Relatório de Tipo de Evento")},
            {QStringLiteral("TFormTipoObjeto"),
             QStringLiteral("Cadastrar Tipo de Objeto"),
             QStringLiteral("tblTipoObjeto"),
             QStringLiteral("intTipoObjetoId"),
             {Texto("strTipoObjeto", "Tipo de Objeto:", 100, "Objeto", "Objeto")},
             QStringLiteral("Relatório de Tipo de Objeto")},
            {QStringLiteral("TFormTipoParticipacao"),
             QStringLiteral("Cadastrar Tipo de Participação"),
             QStringLiteral("tblTipoParticipacao"),
             QStringLiteral("intTipoParticipacaoId"),
             {Texto("strTipoParticipacao", "Tipo de Participação:", 100, "Tipo Participação",
                    "Tipo Participação"),
              Opcoes("bolAtivoPassivo", " Tipo Participação ",
                     {QStringLiteral("Ativo"), QStringLiteral("Passivo")},
                     {QStringLiteral("A"), QStringLiteral("P")}, "Ativo / Passivo",
                     "Ativo / Passivo")},
             QStringLiteral("Relatório de Tipo Participação"),
             true},
            {QStringLiteral("TFormTipoPeticao"),
             QStringLiteral("Cadastrar Tipo de Petição "),
             QStringLiteral("tblTipoPeticao"),
             QStringLiteral("intTipoPeticaoId"),
             {Texto("strTipoPeticao", "Tipo de Petição:", 150, "Tipo Petição", "Tipo Petição"),
              Marca("bolGeraCustas", "Gera Custas", "Gera Custas", "Gera Custas"),
              Marca("bolTemPrazo", "Tem Prazo (Exclusivo da Distribuição)", "Tem Prazo")},
             QStringLiteral("Relatório de Tipo Petição")},
            {QStringLiteral("TFormTipoDocumento"),
             QStringLiteral("Cadastrar Tipo de Documento"),
             QStringLiteral("tblTipoDocumento"),
             QStringLiteral("intTipoDocumentoId"),
             {Texto("StrTipoDocumento", "Tipo de Documento:", 100, "Tipo Documento",
                    "Tipo Documento"),
              Texto("strSiglaDocumento", "Sigla:", 20, "Sigla", "Sigla"),
              Opcoes("bolFisicaOuJuridica", " Tipo Parte ",
                     {QStringLiteral("Física"), QStringLiteral("Jurídica")},
                     {QStringLiteral("F"), QStringLiteral("J")}, "Tipo Parte", "Tipo Parte")},
             QStringLiteral("Relatório de Tipo de Documento")},
        };
        // The other tables must be added here, before the list is returned: once it is static
        // nothing more is appended, and growing it could move the tables that others point to.
        AcrescentarTabelasComRegras(lista);
        return lista;
    }();
    return tabelas;
}

}  // namespace

// ---------------------------------------------------------------- rules of rows

std::optional<Recusa> RecusaDatasFeriado(DatasFeriado& datas) {
    // The start is checked first because the steps below fill in and compare the end with it.
    if (!datas.inicio.isValid())
        return Recusa{QStringLiteral("Favor informar a Data Inicial."), TipoMensagem::Informacao,
                      -1, QStringLiteral("dtaInicio")};
    // The argument is changed here: a holiday without an end lasts one day, so a start on the 10th
    // gives an end on the 10th. The caller must take the end from datas afterwards.
    if (!datas.fim.isValid()) datas.fim = datas.inicio;
    if (datas.fim < datas.inicio)
        return Recusa{
            QStringLiteral("Favor informar uma Data Final maior ou igual à Data Inicial."),
            TipoMensagem::Informacao, -1, QStringLiteral("dtaFim")};
    return std::nullopt;
}

std::pair<QDate, QDate> SemanaUtilDoDia(QDate dia) {
    // dayOfWeek: Monday 1 ... Sunday 7; the week starts on the Sunday.
    const int desdeDomingo = dia.dayOfWeek() % 7;
    // A Wednesday is 3, so three days back is the Sunday, and adding 1 and 5 gives the Monday
    // before it and the Friday after it. A Sunday gives 7 % 7 = 0 and so the Monday to Friday that
    // follow; a Saturday gives 6 and so the five days just past.
    const QDate domingo = dia.addDays(-desdeDomingo);
    return {domingo.addDays(1), domingo.addDays(5)};
}

std::optional<Recusa> RecusaProfissao(const QString& nome) {
    // Blanks alone count as no name.
    if (nome.trimmed().isEmpty())
        return Recusa{QStringLiteral("Você deve informar uma profissão"), TipoMensagem::Erro, -1,
                      QStringLiteral("StrProfissao")};
    return std::nullopt;
}

std::optional<Recusa> RecusaMunicipioPrincipal(const QString& uf) {
    // Serves as the recusaSemFiltro of the main municipality's selector, which passes the key of
    // the chosen UF, or an empty text when there is none.
    if (uf.isEmpty())
        return Recusa{QStringLiteral("Selecione primeiro a UF do município."),
                      TipoMensagem::Simples, -1, QStringLiteral("intUFId")};
    return std::nullopt;
}

std::optional<Recusa> RecusaConciliador(const QString& nome, const QString& municipio) {
    // The name needs at least five characters without the blanks around it: "João" has four and is
    // refused, "Maria" has five and passes.
    if (nome.trimmed().size() <= 4)
        return Recusa{QStringLiteral("Informe o nome do conciliador"), TipoMensagem::Aviso, -1,
                      QStringLiteral("strConciliador")};
    if (municipio.isEmpty())
        return Recusa{QStringLiteral("Informe o municipio"), TipoMensagem::Aviso, -1,
                      QStringLiteral("intMunicipioId")};
    return std::nullopt;
}

namespace {

std::optional<Recusa> RegraFeriado(TFormTabelaSimples& form) {
    auto* inicio = Controle<TwwDBDateTimePicker>(form, "dtaInicio");
    auto* fim = Controle<TwwDBDateTimePicker>(form, "dtaFim");
    DatasFeriado datas{inicio->Date(), fim->Date()};
    auto recusa = RecusaDatasFeriado(datas);
    // The end that was filled in goes back to the picker before the save reads the controls;
    // otherwise the row would be saved with the end still blank. After a refusal the fields stay
    // as typed.
    if (!recusa) fim->SetDate(datas.fim);
    return recusa;
}

void MostrarFeriado(TFormTabelaSimples& form) {
    // The week's working days until a listed holiday replaces them.
    if (!form.SqlPrincipal->IsEmpty()) return;
    // SetDate takes a time too, so each day is passed as its first moment.
    const auto [segunda, sexta] = SemanaUtilDoDia(QDate::currentDate());
    Controle<TwwDBDateTimePicker>(form, "dtaInicio")->SetDate(segunda.startOfDay());
    Controle<TwwDBDateTimePicker>(form, "dtaFim")->SetDate(sexta.startOfDay());
}

// The days of a movement type count only while it has a term.
void LigarPrazoMovimentacao(TFormTabelaSimples& form) {
    auto* prazo = Controle<QCheckBox>(form, "bolPrazo");
    QWidget* dias = form.Coluna(QStringLiteral("intDiasPrazo"));
    // The signal comes only when the box changes, so the state at this moment has to be applied by
    // hand; from then on each change of the box enables or disables the days.
    dias->setEnabled(prazo->isChecked());
    QObject::connect(prazo, &QCheckBox::toggled, dias, &QWidget::setEnabled);
}

void AcrescentarTabelasComRegras(std::vector<TabelaSimples>& tabelas) {
    // Matched by position with the captions of "Tipo:" below: "0" is stored for "Cartório" and "1"
    // for "Secretaria".
    const QStringList codigoBinario{QStringLiteral("0"), QStringLiteral("1")};
    {
        TabelaSimples t{QStringLiteral("TFormCartorio"),
                        QStringLiteral("Cadastro de Secretaria"),
                        QStringLiteral("tblCartorio"),
                        QStringLiteral("intCartorioId"),
                        {Texto("strCartorio", "Secretaria:", 150, "Secretaria"),
                         Escolha("bolSecretaria", "Tipo:",
                                 {QStringLiteral("Cartório"), QStringLiteral("Secretaria")},
                                 codigoBinario, "Tipo")},
                        {}};
        // Adds the district to the columns read and narrows the list to the session's district
        // through a parameter in the SQL.
        t.comarca = true;
        tabelas.push_back(std::move(t));
    }
    tabelas.push_back({QStringLiteral("TFormTipoAtoSentenca"),
                       QStringLiteral("Cadastrar Tipo Ato Sentença"),
                       QStringLiteral("tblTipoAtoSentenca"),
                       QStringLiteral("intTipoAtoSentencaId"),
                       {Texto("strTipoAtoSentenca", "Tipo Ato Sentença:", 150, "Tipo Ato Sentença",
                              "Tipo Ato Sentença"),
                        Opcoes("bolSentencaOuDecisao", " Sentença ou Decisão ",
                               {QStringLiteral("Sentença"), QStringLiteral("Decisão")},
                               {QStringLiteral("S"), QStringLiteral("D")}, "Sentença / Decisão",
                               "Sentença / Decisão")},
                       QStringLiteral("Relatório de Tipo Ato Sentença")});
    tabelas.push_back(
        {QStringLiteral("TFormTipoCustas"),
         QStringLiteral("Cadastrar Tipo de Custas"),
         QStringLiteral("tblTipoCustas"),
         QStringLiteral("intTipoCustasId"),
         {Texto("strTipoCustas", "Tipo de Custas:", 150, "Tipo Custas", "Tipo Custas"),
          Marca("bolAutoInicial", "Inicial", "Inicial", "Inicial"),
          Marca("bolAutoIntermediaria", "Intermediária", "Intermediária", "Intermediária"),
          Marca("bolAutoFinal", "Final", "Final", "Final"),
          Numero("intContaContabilId", "Conta Contábil:", "Conta Contábil", "Conta Contábil")},
         QStringLiteral("Relatório de Tipo de Custas")});
    {
        // Most of the flags have an empty grid title, which keeps the grid to the two texts, "Gera
        // Custas" and the code. The report title is needed although the list printed is another
        // one: without it the print button would be hidden.
        TabelaSimples t{
            QStringLiteral("TFormTipoMovimentacao"),
            QStringLiteral("Cadastrar Tipo de Movimentação"),
            QStringLiteral("tblTipoMovimentacao"),
            QStringLiteral("intTipoMovimentacaoId"),
            {Texto("strTipoMovimentacao", "Tipo de Movimentação:", 200, "Tipo Movimentação"),
             Texto("strTipoMovimentacaoResumida", "Resumida:", 100, "Resumida"),
             Marca("bolAutomatico", "Mov. Automática", ""), Marca("bolBaixa", "Mov. de Baixa", ""),
             Marca("bolPrazo", "Mov. com Prazo", ""), Marca("BolJuiz", "Mov. por Juiz", ""),
             Marca("BolLocalFisico", "Mov. de Local Físico", ""),
             Marca("BolUltimoNivel", "Mov. de Último Nível", ""),
             Marca("BolFase", "Mov. de Fase", ""),
             Marca("BolHistoricoParte", "Mov. Histórico de Parte", ""),
             Marca("BolSentenca", "Mov. de Senteça", ""),
             Marca("BolAudiencia", "Mov. de Audiência", ""),
             Marca("bolGeraCustas", "Mov. Gera Custas", "Gera Custas"),
             Numero("intDiasPrazo", "Dias de Prazo:", "")},
            QStringLiteral("RELATÓRIO TIPO DE MOVIMENTO")};
        // It prints the national movement types, not its own rows.
        t.relatorio = RelatorioTiposMovimento;
        t.aoMostrar = LigarPrazoMovimentacao;
        tabelas.push_back(std::move(t));
    }
    // The flags stand below all the other fields in the form, even though "Domínio" is declared
    // after them, because each grid of check boxes is added under the captioned fields.
    tabelas.push_back(
        {QStringLiteral("TFormDocumentoGrupo"),
         QStringLiteral("Grupo de Documentos"),
         QStringLiteral("tblDocumentoGrupo"),
         QStringLiteral("intDocumentoGrupoId"),
         {Maiusculas(Texto("strGrupo", "Grupo:", 100, "Grupo")),
          Rico("strObservacao", "Observação:"), Marca("bolCancelado", "Cancelado ?", "Cancelado"),
          Marca("bolCivil", "Documento Civil ?", "Civil"),
          Marca("bolPenal", "Documento Penal ?", "Penal"),
          Marca("bolExpedir", "Documento pode ser expedido ?", "Expedir"),
          Marca("bolJuntada", "Documento pode ser juntado ?", "Juntada"),
          Opcoes("chrDominio", " Domínio ",
                 {QStringLiteral("Gabinete"), QStringLiteral("Secretaria")},
                 {QStringLiteral("G"), QStringLiteral("S")}, "Domínio", "")},
         {}});
    tabelas.push_back({QStringLiteral("TFormDocumentoSubGrupo"),
                       QStringLiteral("Subgrupo de Documentos"),
                       QStringLiteral("tblDocumentoSubGrupo"),
                       QStringLiteral("intDocumentoSubgrupoId"),
                       {Maiusculas(Texto("strSubGrupo", "Subgrupo:", 100, "Subgrupo")),
                        Rico("strObservacao", "Observação:")},
                       {}});
    tabelas.push_back(
        {QStringLiteral("TFormCadastrarTipoCertidao"),
         QStringLiteral("Tipo de certidão"),
         QStringLiteral("tblTipoCertidao"),
         QStringLiteral("intTipoCertidaoId"),
         {Maiusculas(Texto("strTipoCertidao", "Tipo de certidão:", 80, "Tipo de certidão")),
          Marca("bolGeraCustas", "Gera Custas?", "Gera Custas"),
          Maiusculas(Texto("strCompetencias", "Competências:", 50, "Competências"))},
         {}});
    {
        // The last column points to a row of this same table; its selector offers the situations
        // whose bolCancelado is 'N'.
        TabelaSimples t{QStringLiteral("TFormSituacaoAudiencia"),
                        QStringLiteral("Cadastrar Situacao da Audiência"),
                        QStringLiteral("tblAudienciaSituacao"),
                        QStringLiteral("intAudienciaSituacaoId"),
                        {Texto("strAudienciaSituacao", "Situação:", 150, "Situação"),
                         Numero("intPrazoAtualizacao", "Prazo p/ informar nova situação:", "Prazo"),
                         Lista("intAudienciaSituacaoAposPrazoId", "Situação após prazo decorrido:",
                               "select intAudienciaSituacaoId, strAudienciaSituacao"
                               " from tblAudienciaSituacao where bolCancelado = 'N'"
                               " order by strAudienciaSituacao, intAudienciaSituacaoId")},
                        {}};
        t.mensagemSucesso = QStringLiteral("Operação feita com sucesso");
        t.mensagemFalha = QStringLiteral("ERRO ao tentar, salvar o registro, repita a operação");
        // No situation after the term is no situation, not situation 0.
        t.vaziosNulos = true;
        tabelas.push_back(std::move(t));
    }

    // ------------------------------------------------ the administration menu
    const QString menuAdm = QStringLiteral("menuAdministracao");
    const QString papelAdm = QStringLiteral("rolAdministracao");
    {
        TabelaSimples t{
            QStringLiteral("TFormFeriado"),
            QStringLiteral("Cadastrar Feriado"),
            QStringLiteral("tblFeriado"),
            QStringLiteral("intFeriadoId"),
            {Texto("strDescricao", "Descrição:", 150, "Descrição"),
             Data("dtaInicio", "Data Inicial:", "Início"), Data("dtaFim", "Data Final:", "Fim")},
            {}};
        t.menu = menuAdm;
        t.papel = papelAdm;
        t.comarca = true;
        // The two hooks work at different moments: MostrarFeriado proposes dates when the form is
        // shown, and RegraFeriado checks and completes them at each save.
        t.antesDeSalvar = RegraFeriado;
        t.aoMostrar = MostrarFeriado;
        // A holiday's name comes back every year: the day tells them apart.
        t.posicionarPor = {QStringLiteral("strDescricao"), QStringLiteral("dtaInicio")};
        tabelas.push_back(std::move(t));
    }
    {
        TabelaSimples t{QStringLiteral("TFormDistritoPolicial"),
                        QStringLiteral("Cadastrar Distrito Policial"),
                        QStringLiteral("tblDistritoPolicial"),
                        QStringLiteral("intDistritoPolicialId"),
                        {Maiusculas(Texto("strDistritoPolicial", "Distrito Policial:", 150,
                                          "Distrito Policial"))},
                        {}};
        t.menu = menuAdm;
        t.papel = papelAdm;
        t.comarca = true;
        t.numeradaNaTabela = true;
        // Asked only for a row that already has a key; a new row goes through the base's usual
        // save.
        t.confirmacaoAlteracao = QStringLiteral("Confirma a alteração?");
        tabelas.push_back(std::move(t));
    }
    {
        TabelaSimples t{QStringLiteral("TFormProfissao"),
                        QStringLiteral("Cadastrar Profissão"),
                        QStringLiteral("tblProfissao"),
                        QStringLiteral("intProfissaoId"),
                        {Maiusculas(Texto("StrProfissao", "Profissão:", 150, "Profissão")),
                         Lista("intGrauInstrucaoId", "Grau de Instrução:",
                               "select intGrauInstrucaoId, strGrauInstrucao from tblGrauInstrucao"
                               " order by strGrauInstrucao, intGrauInstrucaoId")},
                        {}};
        t.menu = menuAdm;
        t.papel = papelAdm;
        // The name is asked for as "StrProfissao", with the capital S of the declaration, because
        // controls are found by a case-sensitive name.
        t.antesDeSalvar = [](TFormTabelaSimples& form) {
            return RecusaProfissao(Controle<QLineEdit>(form, "StrProfissao")->text());
        };
        tabelas.push_back(std::move(t));
    }
    {
        // Of these columns only the name has a grid title, so the grid shows the name and the code
        // and the rest is seen in the form. CEP and fax are typed through a mask, while the other
        // telephone numbers are free text of up to 20 characters.
        TabelaSimples t{QStringLiteral("TFormConciliador"),
                        QStringLiteral("Cadastrar Conciliador"),
                        QStringLiteral("tblConciliador"),
                        QStringLiteral("intConciliadorId"),
                        {Texto("strConciliador", "Conciliador:", 200, "Conciliador"),
                         Texto("strEndereco", "Endereço:", 300, ""),
                         Texto("strComplemento", "Complemento:", 100, ""),
                         Texto("strBairro", "Bairro:", 100, ""),
                         Mascarado(Texto("strCEP", "CEP:", 9, ""), kMascaraCep),
                         Texto("strFoneComercial", "Fone Comercial:", 20, ""),
                         Texto("strCelular", "Celular:", 20, ""),
                         Texto("strFoneResidencial", "Fone Residencial:", 20, ""),
                         Mascarado(Texto("strFax", "Fax:", 20, ""), kMascaraFone),
                         Texto("strEmail", "E-mail:", 150, ""),
                         Lista("intMunicipioId", "Município:",
                               "select intMunicipioId, strMunicipio from tblMunicipio"
                               " where intTipoComarcaId = 1 or intTipoComarcaId is null"
                               " order by strMunicipio, intMunicipioId")},
                        {}};
        t.menu = menuAdm;
        t.papel = papelAdm;
        t.comarca = true;
        t.numeradaNaTabela = true;
        t.alvo = QStringLiteral("Conciliador1Click");
        t.rotuloLocalizar = QStringLiteral("Informe o nome do conciliador");
        // LookupValue is the key of the chosen municipality and not its name; an empty one means
        // that none is chosen.
        t.antesDeSalvar = [](TFormTabelaSimples& form) {
            return RecusaConciliador(
                Controle<QLineEdit>(form, "strConciliador")->text(),
                Controle<TwwDBLookupCombo>(form, "intMunicipioId")->LookupValue());
        };
        tabelas.push_back(std::move(t));
    }
    const auto MunicipioPrincipal = [] {
        // The third column of the SQL, intUFId, is what the filtered selector compares with the UF
        // chosen in the form. Without it no row would match a chosen UF and the list would open
        // empty.
        ColunaTabelaSimples coluna =
            Lista("intMunicipioPrincipalId", "Município Principal:",
                  "select intMunicipioId, strMunicipio, intUFId from tblMunicipio"
                  " order by strMunicipio, intMunicipioId");
        coluna.filtroAoAbrir = QStringLiteral("intUFId");
        coluna.recusaSemFiltro = RecusaMunicipioPrincipal;
        return coluna;
    };
    {
        TabelaSimples t{
            QStringLiteral("TFormMunicipio"),
            QStringLiteral("Cadastro dos Municípios"),
            QStringLiteral("tblMunicipio"),
            QStringLiteral("intMunicipioId"),
            {Texto("strMunicipio", "Município:", 100, ""),
             Lista("intUFId", "UF:", "select intUFId, strSigla from tblUF order by strSigla"),
             MunicipioPrincipal(),
             Lista("intEntranciaId", "Entrância:",
                   "select intEntranciaId, strEntrancia from tblEntrancia"
                   " order by strEntrancia")},
            {}};
        t.menu = menuAdm;
        t.papel = papelAdm;
        // Hides the insert, save and delete buttons, makes the three matching click methods return
        // at once and locks the fields.
        t.somenteLeitura = true;
        // The grid shows names that live in other tables, so this table brings its own SQL. The
        // left joins keep a municipality that has no main one, UF or entrância. The query must
        // still return each declared column under its own name, besides the joined names that the
        // grid below uses.
        t.sqlLista = QStringLiteral(
            "select m.intMunicipioId, m.strMunicipio, m.intUFId, m.intMunicipioPrincipalId,"
            " m.intEntranciaId, u.strSigla, p.strMunicipio as strMunicipioPrincipal, e.strEntrancia"
            " from tblMunicipio m"
            " left join tblUF u on u.intUFId = m.intUFId"
            " left join tblMunicipio p on p.intMunicipioId = m.intMunicipioPrincipalId"
            " left join tblEntrancia e on e.intEntranciaId = m.intEntranciaId"
            " order by u.strSigla, m.strMunicipio, m.intMunicipioId");
        // The base's search, then the municipality whose name begins as the
        // name field reads.
        t.aposLocalizar = [](TFormTabelaSimples& form) {
            form.SqlPrincipal->LocalizarInicio(QStringLiteral("strMunicipio"),
                                               Controle<QLineEdit>(form, "strMunicipio")->text());
        };
        // Replaces the grid that the constructor would build from the columns, which is why the
        // columns above have empty grid titles. Each entry is the field, its width and its title,
        // separated by tabs.
        t.grade = {QStringLiteral("strSigla\t4\tUF"), QStringLiteral("strMunicipio\t40\tMunicípio"),
                   QStringLiteral("strMunicipioPrincipal\t40\tMunicípio Principal"),
                   QStringLiteral("strEntrancia\t20\tEntrância")};
        tabelas.push_back(std::move(t));
    }
}

}  // namespace

std::span<const TabelaSimples> TabelasSimples() {
    // The span looks into the static list, so it stays valid after the call and copies nothing.
    return Declaracoes();
}

const TabelaSimples* TabelaSimplesDoFormulario(const QString& formulario) {
    // The name must match exactly, case included. The caller gets null for an unknown form, and
    // otherwise a pointer into the static list that it must not delete.
    for (const TabelaSimples& tabela : Declaracoes())
        if (tabela.formulario == formulario) return &tabela;
    return nullptr;
}

QString SqlListaTabelaSimples(const TabelaSimples& tabela) {
    // A table's own SQL is used as it stands: neither the district's filter nor the sort order is
    // added to it.
    if (!tabela.sqlLista.isEmpty()) return tabela.sqlLista;
    // For TFormCartorio this gives "select intCartorioId, intMunicipioComarcaId, strCartorio,
    // bolSecretaria from tblCartorio where intMunicipioComarcaId = :intMunicipioComarcaId order by
    // strCartorio, intCartorioId". The key at the end of the order keeps rows of equal names in a
    // steady sequence. At least one column must be declared, since front() is used.
    QStringList colunas{tabela.chave};
    if (tabela.comarca) colunas.append(QStringLiteral("intMunicipioComarcaId"));
    for (const ColunaTabelaSimples& coluna : tabela.colunas) colunas.append(coluna.nome);
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" from ") + tabela.tabela +
           (tabela.comarca ? QStringLiteral(" where intMunicipioComarcaId = :intMunicipioComarcaId")
                           : QString()) +
           QStringLiteral(" order by ") + tabela.colunas.front().nome + QStringLiteral(", ") +
           tabela.chave;
}

// ---------------------------------------------------------------- the printed lists

RelatorioLista RelatorioDaTabela(const TabelaSimples& tabela) {
    // The printed list uses the form's own SQL, so each column it names is among those the query
    // returns, and the rows come in the same order as on the screen.
    RelatorioLista lista{tabela.tituloRelatorio, SqlListaTabelaSimples(tabela), {}};
    const ColunaRelatorioLista codigo{tabela.chave, QStringLiteral("Código"), true};
    if (!tabela.codigoNoFim) lista.colunas.push_back(codigo);
    // A column without a report title is left out. Texts share the wide space, while flags,
    // options and numbers get a narrow column.
    for (const ColunaTabelaSimples& coluna : tabela.colunas)
        if (!coluna.tituloRelatorio.isEmpty())
            lista.colunas.push_back(
                {coluna.nome, coluna.tituloRelatorio, coluna.tipo != Tipo::Texto});
    if (tabela.codigoNoFim) lista.colunas.push_back(codigo);
    return lista;
}

// A vara appears once for each nature of its type, so one with two natures takes two lines; the
// left joins keep a vara without any, with the nature blank.
RelatorioLista RelatorioVaras() {
    return {QStringLiteral("Relatório de Vara"),
            QStringLiteral("select v.intVaraId, v.strVara, n.strNatureza from tblVara v"
                           " left join tblNaturezaTipoVara nt on nt.intTipoVaraId = v.intTipoVaraId"
                           " left join tblNatureza n on n.intNaturezaId = nt.intNaturezaId"
                           " order by v.strVara, v.intVaraId, n.strNatureza"),
            {{QStringLiteral("intVaraId"), QStringLiteral("Código"), true},
             {QStringLiteral("strVara"), QStringLiteral("Vara")},
             {QStringLiteral("strNatureza"), QStringLiteral("Natureza")}}};
}

RelatorioLista RelatorioTiposMovimento() {
    // concat_ws joins the two descriptions with a blank and leaves out a null one, so a type with
    // a single description still prints it.
    return {QStringLiteral("RELATÓRIO TIPO DE MOVIMENTO"),
            QStringLiteral("select intTipoMovimentoCNJId, strTipoMovimentoCNJ, bolGeraCustas,"
                           " concat_ws(' ', strMovimentoCNJDescricao, strTipoMovimentoCNJDescricao)"
                           " as strDescricao"
                           " from tblTipoMovimentoCNJ"
                           " order by strTipoMovimentoCNJDescricao, intTipoMovimentoCNJId"),
            {{QStringLiteral("intTipoMovimentoCNJId"), QStringLiteral("Código"), true},
             {QStringLiteral("strTipoMovimentoCNJ"), QStringLiteral("Tipo Movimento")},
             {QStringLiteral("bolGeraCustas"), QStringLiteral("Gera Custas"), true},
             {QStringLiteral("strDescricao"), QStringLiteral("Descrição")}}};
}

RelatorioLista RelatorioUsuarios() {
    // The parameter's name matters: QuickRepBeforePrint looks for it in the SQL and fills in the
    // session's district. The cast gives the database the type of the argument.
    return {QStringLiteral("Relatório de Usuários"),
            QStringLiteral("select intUsuarioId, strUsuario, strNome, strMatricula"
                           " from fnUsuariosCadastro(true, cast(:intMunicipioComarcaId as integer))"
                           " order by strNome, strUsuario"),
            {{QStringLiteral("intUsuarioId"), QStringLiteral("Código"), true},
             {QStringLiteral("strUsuario"), QStringLiteral("Usuário")},
             {QStringLiteral("strNome"), QStringLiteral("Nome")},
             {QStringLiteral("strMatricula"), QStringLiteral("Matrícula"), true}}};
}

TFormRelatorioLista::TFormRelatorioLista(RelatorioLista lista) : lista_(std::move(lista)) {
    // The argument has already been moved into the member, so from here on the list must be read
    // from lista_.
    Titulo->texto = lista_.titulo;
    // The narrow columns take what their caption needs; the others share
    // the rest of the line.
    constexpr double kEstreita = 32;
    int largas = 0;
    double estreitas = 0;
    for (const ColunaRelatorioLista& coluna : lista_.colunas) {
        if (coluna.estreita)
            estreitas += kEstreita;
        else
            ++largas;
    }
    // The line is 190 wide. The costs table prints its code, three flags and an account number as
    // narrow columns, 5 * 32 = 160, which leaves 30 for its one text; a table with just a code and
    // a text gives the text 158. With no wide column the 0 avoids a division by zero.
    const double larga = largas ? (190 - estreitas) / largas : 0;

    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    double x = 0;
    // Caption and field are placed with the same x and width, so that they line up; the 2 taken
    // off each width leaves a gap before the next column.
    for (const ColunaRelatorioLista& coluna : lista_.colunas) {
        const double largura = coluna.estreita ? kEstreita : larga;
        cabecalho.Rotulo(coluna.titulo, x, 0, largura - 2, 5).Negrito();
        QRBand2->Campo(coluna.campo, x, 0, largura - 2, 4.5).Nome(coluna.campo).Tamanho(9);
        x += largura;
    }
    cabecalho.Linha(0, 5.5, 190, 5.5);
    QRLabel4->texto = QStringLiteral("Total:");
}

void TFormRelatorioLista::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    // The list is read again for every printing, so that it shows the rows
    // as they are now.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(lista_.sql);
    // The same report serves shared tables too, and their SQL has no such parameter to fill.
    if (lista_.sql.contains(QLatin1String(":intMunicipioComarcaId")))
        sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
}

// ---------------------------------------------------------------- the form

TFormTabelaSimples::TFormTabelaSimples(const TabelaSimples& tabela, QWidget* dono)
    : TFormBasicoAdministracao(dono), tabela_(tabela) {
    // The constructor lays out the controls and sets the texts of the queries; the rows of the
    // selectors are read later, in FormShow.
    setObjectName(tabela.formulario);
    // Every table is this one class: each keeps its own size and place.
    setProperty(kPropriedadeChaveGeometria, tabela.formulario);
    setWindowTitle(tabela.titulo);
    Titulo->setText(tabela.titulo);
    // A table of a few columns opens at the size its controls need, not over
    // the whole screen; the operator's own choice is kept as for any form.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    Consultar->hide();
    ToolButton7->hide();
    // A table without a report title has no printed list; ImprimirClick checks the same condition
    // again.
    if (tabela.tituloRelatorio.isEmpty()) Imprimir->hide();
    if (tabela.somenteLeitura) {
        Inserir->hide();
        Salvar->hide();
        Apagar->hide();
    }
    // A district's table keeps the district as one of the columns that
    // identify a row; the shared ones do not carry it.
    intMunicipioComarcaId->Tag = tabela.comarca ? 0 : 1;

    // The fields with a caption in a form; the check boxes below them.
    auto* pilha = new QVBoxLayout(AreaCliente);
    auto* layout = new QFormLayout;
    // A caption never goes above its field: the form is as tall at its
    // narrowest as it wishes to be.
    layout->setRowWrapPolicy(QFormLayout::DontWrapRows);
    pilha->addLayout(layout);
    // The key is kept in a hidden edit, which FormCreate hands to the base as its key field.
    // SalvarClick tells a loaded row from a new one by whether this edit holds a text.
    Chave = new TwwDBEdit(AreaCliente, tabela.chave);
    Chave->hide();
    // Collects the grid's columns as "field, tab, width, tab, title" while the controls are made,
    // so the grid follows the declared order.
    QStringList grade;
    // Check boxes in a row share a grid of three columns, so that a table of
    // many flags keeps its form short.
    QGridLayout* marcas = nullptr;
    int marcasNaGrade = 0;
    for (const ColunaTabelaSimples& coluna : tabela.colunas) {
        QWidget* controle = nullptr;
        bool rotulado = true;
        // A column of another kind ends the current group of check boxes, so flags declared after
        // it start a grid of their own. Those grids come below the whole form layout, whatever the
        // declared order.
        if (coluna.tipo != Tipo::Marca) marcas = nullptr;
        switch (coluna.tipo) {
            case Tipo::Marca:
                // The check box carries its own caption, so no label is made for it.
                controle = new TCheckBox(AreaCliente, coluna.nome, coluna.rotulo);
                rotulado = false;
                break;
            case Tipo::Opcoes: {
                auto* grupo = new TwwRadioGroup(AreaCliente, coluna.nome, coluna.rotulo);
                grupo->SetItems(coluna.opcoes);
                grupo->SetValues(coluna.valores);
                grupo->SetEmLinha(true);
                controle = grupo;
                rotulado = false;
                break;
            }
            case Tipo::Numero: {
                auto* numero = new TSpinEdit(AreaCliente, coluna.nome);
                // Nine digits still fit in the int that the spin box works with.
                numero->setRange(0, 999999999);
                controle = numero;
                break;
            }
            case Tipo::Data: {
                auto* data = new TwwDBDateTimePicker(AreaCliente, coluna.nome);
                data->DisplayFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");
                controle = data;
                break;
            }
            case Tipo::Lista:
                // Only a column that names another selector gets the filtered class; FormShow
                // later tells the two apart and hands over the rows accordingly.
                controle = coluna.filtroAoAbrir.isEmpty()
                               ? new TwwDBLookupCombo(AreaCliente, coluna.nome)
                               : new SeletorFiltrado(AreaCliente, coluna);
                break;
            case Tipo::Escolha: {
                auto* escolha = new TwwDBComboBox(AreaCliente, coluna.nome);
                QStringList itens;
                // The caption and the stored value are joined by a tab, as in "Cartório", tab,
                // "0". If there are fewer values than captions, value(i) gives an empty text
                // instead of failing.
                for (qsizetype i = 0; i < coluna.opcoes.size(); ++i)
                    itens << coluna.opcoes.at(i) + u'\t' + coluna.valores.value(i);
                escolha->SetItems(itens);
                controle = escolha;
                break;
            }
            case Tipo::Rico:
                controle = new TwwDBRichEdit(AreaCliente, coluna.nome);
                controle->setMinimumHeight(60);
                break;
            case Tipo::Texto: {
                // The mask governs what can be typed, so this branch ends before the length limit
                // and the capitals are applied; a masked column ignores both.
                if (!coluna.mascara.isEmpty()) {
                    auto* mascarada = new EdicaoMascarada(AreaCliente, coluna.nome);
                    mascarada->SetEditMask(coluna.mascara);
                    controle = mascarada;
                    break;
                }
                auto* edicao = new TwwDBEdit(AreaCliente, coluna.nome);
                edicao->setMaxLength(coluna.tamanho);
                if (coluna.maiusculas)
                    connect(edicao, &QLineEdit::textChanged, edicao, [edicao](const QString& t) {
                        // setText makes the signal fire again; the second call finds the text
                        // already in capitals and returns, which ends the repetition. The cursor
                        // is put back because setText moves it to the end, which would disturb
                        // typing in the middle of a word.
                        const QString maiusculo = t.toUpper();
                        if (maiusculo == t) return;
                        const int cursor = edicao->cursorPosition();
                        edicao->setText(maiusculo);
                        edicao->setCursorPosition(cursor);
                    });
                controle = edicao;
                break;
            }
        }
        // A browsed table shows its texts read-only and keeps its selectors
        // open to look through; nothing of it is ever saved.
        if (tabela.somenteLeitura) {
            if (auto* edicao = qobject_cast<QLineEdit*>(controle))
                edicao->setReadOnly(true);
            else if (coluna.tipo != Tipo::Lista)
                controle->setEnabled(false);
        }
        if (coluna.tipo == Tipo::Marca) {
            if (!marcas) {
                marcas = new QGridLayout;
                marcasNaGrade = 0;
                pilha->addLayout(marcas);
            }
            // The counter gives the row by division and the column by remainder: the fifth flag
            // has index 4 and goes to row 1, column 1, both counted from 0.
            marcas->addWidget(controle, marcasNaGrade / 3, marcasNaGrade % 3);
            ++marcasNaGrade;
        } else if (rotulado)
            layout->addRow(Rotulo(AreaCliente, QStringLiteral("lbl") + coluna.nome, coluna.rotulo),
                           controle);
        else
            layout->addRow(QString(), controle);
        // A text of 150 characters gets 150 / 4 = 37, one of 20 is raised from 5 to 8 and one of
        // 200 is cut from 50 to 40. A column without a grid title is skipped here but keeps its
        // control.
        if (!coluna.tituloGrade.isEmpty())
            // A text column as wide as a quarter of what it holds, within
            // bounds; the others narrow.
            grade.append(coluna.nome + u'\t' +
                         QString::number(coluna.tipo == Tipo::Texto
                                             ? std::clamp(coluna.tamanho / 4, 8, 40)
                                             : 10) +
                         u'\t' + coluna.tituloGrade);
    }
    // The key closes each generated grid, since it is not among the declared columns.
    grade.append(tabela.chave + QStringLiteral("\t8\tCódigo"));

    SqlPrincipal->setSql(SqlListaTabelaSimples(tabela));
    // A grid declared by the table replaces the generated one completely, the code column
    // included.
    wwDBGrid1->SetSelected(tabela.grade.isEmpty() ? grade : tabela.grade);

    // The showing of the report is kept in a member that can be replaced, and by default it opens
    // the preview. ImprimirClick passes a report that lives only until that method returns, so a
    // replacement must not keep a reference to it.
    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
}

QWidget* TFormTabelaSimples::Coluna(const QString& nome) const {
    // Finds the control by the column name it was built with, at any depth under the client area,
    // and gives null for a name that is not there.
    return AreaCliente->findChild<QWidget*>(nome);
}

void TFormTabelaSimples::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    // Set after the base's own FormCreate: the hidden edit holds the key, and the first declared
    // column is the one the search field looks in.
    CampoChave = Chave;
    CampoLocalizar = tabela_.colunas.front().nome;
}

// The order of the steps matters. The selectors get their rows before the base's FormShow runs.
// The numbering and the nullable parameters are set after it, the latter last so that they apply
// to the instructions finally in use. The declared hook closes the method, when the list is read
// and a hook such as MostrarFeriado can ask whether it is empty.
void TFormTabelaSimples::FormShow() {
    // The selectors read their rows again each time, so that they offer what
    // the tables hold now.
    for (const ColunaTabelaSimples& coluna : tabela_.colunas) {
        if (coluna.tipo != Tipo::Lista) continue;
        auto* lista = qobject_cast<TwwDBLookupCombo*>(Coluna(coluna.nome));
        Query linhas(Sessao().Conexao, coluna.sqlLista);
        linhas.Open();
        const TabelaLookup tabela = TabelaLookup::DaConsulta(linhas);
        // The first column of the query becomes the key and the second the one shown. For the UF
        // this gives LookupField "intUFId" and the entry "strSigla", tab, "30", tab, "UF:".
        lista->LookupField = tabela.Colunas.value(0);
        lista->Selected = {tabela.Colunas.value(1) + QStringLiteral("\t30\t") + coluna.rotulo};
        // The filtered selector has to keep the full list for itself; with DefinirLinhas alone its
        // own copy would stay empty and opening it would offer nothing.
        if (auto* filtrado = dynamic_cast<SeletorFiltrado*>(lista))
            filtrado->DefinirTodas(tabela);
        else
            lista->DefinirLinhas(tabela);
    }
    TFormBasicoAdministracao::FormShow();
    // Numbered over the whole table although each row belongs to a district.
    if (tabela_.numeradaNaTabela)
        GerarInstrucoesDaTabela(*this, {QStringLiteral("intMunicipioComarcaId")});
    if (tabela_.vaziosNulos)
        for (const ColunaTabelaSimples& coluna : tabela_.colunas)
            if (coluna.tipo == Tipo::Lista)
                for (TADOQuery* instrucao : {SqlSalvar, SqlInserir})
                    instrucao->DefinirAtributos(coluna.nome, AtributosParametro::Anulavel);
    if (!tabela_.rotuloLocalizar.isEmpty()) lblLocaliza->setText(tabela_.rotuloLocalizar);
    if (tabela_.aoMostrar) tabela_.aoMostrar(*this);
}

void TFormTabelaSimples::InserirClick() {
    // Holds the rule for a browsed table however the method is called; hiding the button alone
    // would not.
    if (tabela_.somenteLeitura) return;
    TFormBasicoAdministracao::InserirClick();
}

void TFormTabelaSimples::ApagarClick() {
    if (tabela_.somenteLeitura) return;
    TFormBasicoAdministracao::ApagarClick();
}

void TFormTabelaSimples::SqlPrincipalAfterScroll() {
    TFormBasicoAdministracao::SqlPrincipalAfterScroll();
    // SeletorFiltrado does not declare Q_OBJECT, so Qt's own casts cannot tell it from its base.
    // The search therefore asks for the base class, and dynamic_cast picks out the filtered ones.
    for (auto* filtrado : AreaCliente->findChildren<TwwDBLookupCombo*>())
        if (auto* seletor = dynamic_cast<SeletorFiltrado*>(filtrado)) seletor->OferecerTodas();
    // Runs after the base's work and after the full lists are back, so the hook may rely on both.
    if (tabela_.aoCarregar) tabela_.aoCarregar(*this);
}

// The row's own rules come first; then the base asks before it changes a
// loaded row, in the form's own words where it has them.
void TFormTabelaSimples::SalvarClick() {
    // Cleared first, so that each early return below counts as a row not saved; the check after
    // the save relies on it.
    OperacaoOk = false;
    if (tabela_.somenteLeitura) return;
    if (tabela_.antesDeSalvar) {
        // The hook may also complete the fields, as the holiday's does with its end date, so it
        // has to run before the values are read further down.
        if (const auto recusa = tabela_.antesDeSalvar(*this)) {
            MostrarRecusaNaTela(this, *recusa);
            return;
        }
    }
    // What the saved row holds, read before the list is read again.
    const QStringList colunasPosicao = tabela_.posicionarPor.isEmpty()
                                           ? QStringList{tabela_.colunas.front().nome}
                                           : tabela_.posicionarPor;
    // Runs parallel to colunasPosicao, one value for each column. A control that is neither a
    // picker nor an edit adds an empty value to keep the positions in step.
    QVariantList valoresPosicao;
    for (const QString& coluna : colunasPosicao) {
        // A date picker is an edit too: it is asked first.
        QWidget* controle = Coluna(coluna);
        if (auto* data = qobject_cast<TwwDBDateTimePicker*>(controle))
            valoresPosicao.append(data->Date().date());
        else if (auto* edicao = qobject_cast<QLineEdit*>(controle))
            valoresPosicao.append(TextoLimpo(edicao->text()));
        else
            valoresPosicao.append(QVariant());
    }
    {
        // Lives only in this block: whether the save ends, is declined or throws, the usual
        // message service is back before anything else is shown. Without a text of the form's own
        // it stays empty and replaces nothing.
        std::optional<FalhaNasPalavrasDoFormulario> falha;
        if (!tabela_.mensagemFalha.isEmpty()) falha.emplace(tabela_.mensagemFalha);
        // With a question of its own and a loaded row, the form asks and then calls TFormBasico
        // directly, passing over the administration base and its question. That is why
        // TiparParametros is called here. Declining returns with OperacaoOk still false.
        if (!tabela_.confirmacaoAlteracao.isEmpty() && !Chave->text().isEmpty()) {
            if (!Confirmar(tabela_.confirmacaoAlteracao)) return;
            TiparParametros();
            TFormBasico::SalvarClick();
        } else {
            TFormBasicoAdministracao::SalvarClick();
        }
    }
    // The steps below are for a row that was really saved; after a failure the fields and the
    // place in the list are left as they are.
    if (!OperacaoOk) return;
    // Once saved there is nothing left to cancel: "Apagar" deletes again.
    Apagar->setText(QStringLiteral("&Apagar"));
    // The list shows the row just saved.
    PosicionarNaLinha(colunasPosicao, valoresPosicao);
    if (!tabela_.mensagemSucesso.isEmpty()) MensagemInformacao(tabela_.mensagemSucesso);
}

void TFormTabelaSimples::PosicionarNaLinha(const QStringList& colunas,
                                           const QVariantList& valores) {
    const auto resultado = SqlPrincipal->Result();
    // An empty first value could match the wrong row, so the list is left where it is. The same
    // happens below when a column is missing from the result or no row matches.
    if (!resultado || colunas.isEmpty() || valores.value(0).toString().isEmpty()) return;
    QList<int> indices;
    for (const QString& coluna : colunas) {
        const int indice = resultado->IndiceColuna(coluna);
        if (indice < 0) return;
        indices.append(indice);
    }
    // The first row on which all the columns agree is taken; with equal names and no second column
    // to tell them apart, that is the one highest in the list.
    for (int linha = 0; linha < resultado->Linhas(); ++linha) {
        bool igual = true;
        for (qsizetype i = 0; igual && i < indices.size(); ++i) {
            const Campo campo(resultado.get(), linha, indices.at(i));
            const QVariant& valor = valores.at(i);
            // Dates are compared as dates and the rest as text without regard to case. Of two
            // holidays named "Natal", the one with the saved start date is chosen.
            igual = valor.typeId() == QMetaType::QDate
                        ? campo.AsDate() == valor.toDate()
                        : campo.AsString().compare(valor.toString(), Qt::CaseInsensitive) == 0;
        }
        if (igual) {
            // Result rows count from 0 and record numbers from 1, so row 0 is record 1.
            SqlPrincipal->setRecNo(linha + 1);
            return;
        }
    }
}

void TFormTabelaSimples::LocalizarClick() {
    TFormBasicoAdministracao::LocalizarClick();
    // The base has already searched, so the hook starts from the row that search left and may move
    // on from it.
    if (tabela_.aposLocalizar) tabela_.aposLocalizar(*this);
}

void TFormTabelaSimples::ImprimirClick() {
    // Keeps a table without a printed list from producing an untitled one if the method is called
    // without the button.
    if (tabela_.tituloRelatorio.isEmpty()) return;
    // A declared report function takes the place of the generated list: the movement types print
    // RelatorioTiposMovimento, while a table such as TFormTipoCustas prints its own rows.
    TFormRelatorioLista relatorio(tabela_.relatorio ? tabela_.relatorio()
                                                    : RelatorioDaTabela(tabela_));
    MostrarRelatorio(relatorio);
}
