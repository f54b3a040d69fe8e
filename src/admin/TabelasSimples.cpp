#include "admin/TabelasSimples.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"

namespace {

using Tipo = ColunaTabelaSimples::Tipo;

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

// These tables are shared by every district: none of them carries the
// district, so neither the list nor the numbering is narrowed by it.
const std::vector<TabelaSimples>& Declaracoes() {
    static const std::vector<TabelaSimples> tabelas = {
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
         {Texto("StrTipoSituacaoJuiz", "Situação do Juiz:", 100, "Situação Juiz", "Situação Juiz"),
          Marca("bolSituacaoAtiva", "Ativo", "Ativo", "Ativo")},
         QStringLiteral("Relatório de Situação do Juiz")},
        {QStringLiteral("TFormTipoAudiencia"),
         QStringLiteral("Cadastrar Tipo de Audiência"),
         QStringLiteral("tblTipoAudiencia"),
         QStringLiteral("intTipoAudienciaId"),
         {Texto("strTipoAudiencia", "Tipo de Audiência:", 150, "Tipo Audiência", "Tipo Audiência")},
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
                 {QStringLiteral("A"), QStringLiteral("P")}, "Ativo / Passivo", "Ativo / Passivo")},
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
         {Texto("StrTipoDocumento", "Tipo de Documento:", 100, "Tipo Documento", "Tipo Documento"),
          Texto("strSiglaDocumento", "Sigla:", 20, "Sigla", "Sigla"),
          Opcoes("bolFisicaOuJuridica", " Tipo Parte ",
                 {QStringLiteral("Física"), QStringLiteral("Jurídica")},
                 {QStringLiteral("F"), QStringLiteral("J")}, "Tipo Parte", "Tipo Parte")},
         QStringLiteral("Relatório de Tipo de Documento")},
    };
    return tabelas;
}

}  // namespace

std::span<const TabelaSimples> TabelasSimples() {
    return Declaracoes();
}

const TabelaSimples* TabelaSimplesDoFormulario(const QString& formulario) {
    for (const TabelaSimples& tabela : Declaracoes())
        if (tabela.formulario == formulario) return &tabela;
    return nullptr;
}

QString SqlListaTabelaSimples(const TabelaSimples& tabela) {
    QStringList colunas{tabela.chave};
    for (const ColunaTabelaSimples& coluna : tabela.colunas) colunas.append(coluna.nome);
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" from ") + tabela.tabela + QStringLiteral(" order by ") +
           tabela.colunas.front().nome + QStringLiteral(", ") + tabela.chave;
}

// ---------------------------------------------------------------- the printed lists

RelatorioLista RelatorioDaTabela(const TabelaSimples& tabela) {
    RelatorioLista lista{tabela.tituloRelatorio, SqlListaTabelaSimples(tabela), {}};
    const ColunaRelatorioLista codigo{tabela.chave, QStringLiteral("Código"), true};
    if (!tabela.codigoNoFim) lista.colunas.push_back(codigo);
    for (const ColunaTabelaSimples& coluna : tabela.colunas)
        if (!coluna.tituloRelatorio.isEmpty())
            lista.colunas.push_back(
                {coluna.nome, coluna.tituloRelatorio, coluna.tipo != Tipo::Texto});
    if (tabela.codigoNoFim) lista.colunas.push_back(codigo);
    return lista;
}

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
    const double larga = largas ? (190 - estreitas) / largas : 0;

    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    double x = 0;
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
    if (lista_.sql.contains(QLatin1String(":intMunicipioComarcaId")))
        sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
}

// ---------------------------------------------------------------- the form

TFormTabelaSimples::TFormTabelaSimples(const TabelaSimples& tabela, QWidget* dono)
    : TFormBasicoAdministracao(dono), tabela_(tabela) {
    setObjectName(tabela.formulario);
    setWindowTitle(tabela.titulo);
    Titulo->setText(tabela.titulo);
    Consultar->hide();
    ToolButton7->hide();
    if (tabela.tituloRelatorio.isEmpty()) Imprimir->hide();
    intMunicipioComarcaId->Tag = 1;

    auto* layout = new QFormLayout(AreaCliente);
    Chave = new TwwDBEdit(AreaCliente, tabela.chave);
    Chave->hide();
    QStringList grade;
    for (const ColunaTabelaSimples& coluna : tabela.colunas) {
        if (coluna.tipo == Tipo::Marca) {
            layout->addRow(QString(), new TCheckBox(AreaCliente, coluna.nome, coluna.rotulo));
        } else if (coluna.tipo == Tipo::Opcoes) {
            auto* grupo = new TwwRadioGroup(AreaCliente, coluna.nome, coluna.rotulo);
            grupo->SetItems(coluna.opcoes);
            grupo->SetValues(coluna.valores);
            grupo->SetEmLinha(true);
            layout->addRow(QString(), grupo);
        } else {
            auto* edicao = new TwwDBEdit(AreaCliente, coluna.nome);
            edicao->setMaxLength(coluna.tamanho);
            layout->addRow(Rotulo(AreaCliente, QStringLiteral("lbl") + coluna.nome, coluna.rotulo),
                           edicao);
        }
        if (!coluna.tituloGrade.isEmpty())
            grade.append(
                coluna.nome +
                (coluna.tipo == Tipo::Texto ? QStringLiteral("\t40\t") : QStringLiteral("\t10\t")) +
                coluna.tituloGrade);
    }
    grade.append(tabela.chave + QStringLiteral("\t8\tCódigo"));

    SqlPrincipal->setSql(SqlListaTabelaSimples(tabela));
    wwDBGrid1->SetSelected(grade);

    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
}

QWidget* TFormTabelaSimples::Coluna(const QString& nome) const {
    return AreaCliente->findChild<QWidget*>(nome);
}

void TFormTabelaSimples::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = Chave;
    CampoLocalizar = tabela_.colunas.front().nome;
}

// Salvar refuses nothing: a declared table has no rule of its own, and the
// base asks before it changes a loaded row.
void TFormTabelaSimples::SalvarClick() {
    OperacaoOk = false;
    TFormBasicoAdministracao::SalvarClick();
    // Once saved there is nothing left to cancel: "Apagar" deletes again.
    if (OperacaoOk) Apagar->setText(QStringLiteral("&Apagar"));
}

void TFormTabelaSimples::ImprimirClick() {
    if (tabela_.tituloRelatorio.isEmpty()) return;
    TFormRelatorioLista relatorio(RelatorioDaTabela(tabela_));
    MostrarRelatorio(relatorio);
}
