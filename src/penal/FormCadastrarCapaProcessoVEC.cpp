/*
 * Fills, edits and stores the texts of a cover for one convict. Preparar has to come before the
 * form is shown, because FormShow loads the case list, the convict's name and the starting cover
 * from the ids it kept. Choosing a case runs intProcessoVECIdChange, which writes over the court,
 * the case text and the article and opens Salvar. SalvarClick then inserts or updates according to
 * modo_, with sequencial_ naming the row an update changes. The insert and the update share their
 * parameter names except :intSequencialId, so SalvarClick binds the common ones once for both.
 */
#include "penal/FormCadastrarCapaProcessoVEC.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "penal/TabelasVECRegras.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// The convict's running cases, each with its principal origin.
const QString kSqlProcessos = QStringLiteral(
    "select r.intProcessoVECPrincipalId, v.strNumeroProcessoVEC as strNumeroProcessoVECPrincipal,"
    " r.strProcessoOrigem, r.strProcessoOutraOrigem, r.strNumeroUnico, r.strVaraOrigem, v.strArtigo"
    " from viewProcessoRelacionadoVEC r"
    " join tblProcessoVEC v on v.intProcessoVECId = r.intProcessoVECPrincipalId"
    "  and v.intMunicipioComarcaId = r.intMunicipioComarcaId"
    " where v.intApenadoId = :intApenadoId and v.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and v.intProcessoVECStatusId = 1 and r.intProcessoVECUnificadoId is null"
    " order by v.strNumeroProcessoVEC");

// The district is part of the search, so the id of a cover from another district finds no row and
// FormShow leaves the case and its texts unfilled.
const QString kSqlCapa = QStringLiteral(
    "select c.*, a.strApenado from tblProcessoVECCapa c"
    " join tblApenado a on a.intApenadoId = c.intApenadoId"
    " where c.intProcessoVECCapaId = :intProcessoVECCapaId"
    "   and c.intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlApenado = QStringLiteral(
    "select strApenado from tblApenado"
    " where intApenadoId = :intApenadoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// intSequencialId is missing from the column list because the database fills it; "returning" hands
// the number back in the same statement.
const QString kSqlInserir = QStringLiteral(
    "insert into tblProcessoVECCapa (intMunicipioComarcaId, intApenadoId, strVaraOrigem, strAcusado,"
    " strArtigo, strPena, strAutuacao, intProcessoVECId, strProcesso)"
    " values (:intMunicipioComarcaId, :intApenadoId, :strVaraOrigem, :strAcusado, :strArtigo,"
    " :strPena, :strAutuacao, :intProcessoVECId, :strProcesso)"
    " returning intSequencialId");

// The row is found by convict, district and the convict's cover number, not by
// intProcessoVECCapaId. FormShow has to have read that number into sequencial_ before an update
// can hit its row.
const QString kSqlAtualizar = QStringLiteral(
    "update tblProcessoVECCapa set strVaraOrigem = :strVaraOrigem, strAcusado = :strAcusado,"
    " strArtigo = :strArtigo, strPena = :strPena, strAutuacao = :strAutuacao,"
    " intProcessoVECId = :intProcessoVECId, strProcesso = :strProcesso"
    " where intApenadoId = :intApenadoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intSequencialId = :intSequencialId");

// Formatted text can be pasted in, but FormShow fills these editors with setPlainText and
// SalvarClick reads them with toPlainText, so formatting is not stored.
QTextEdit* Texto(QWidget* pai, const char* nome) {
    auto* t = new QTextEdit(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setAcceptRichText(true);
    return t;
}

// The 200 character limit also cuts text set by code: a longer value loaded from the database is
// shown, and later saved, shortened.
QLineEdit* Linha(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(200);
    return e;
}

}  // namespace

TFormCadastrarCapaProcessoVEC::TFormCadastrarCapaProcessoVEC(QWidget* dono) : TFormBasicoVEC(dono) {
    setObjectName(QStringLiteral("FormCadastrarCapaProcessoVEC"));
    setWindowTitle(QStringLiteral("Cadastro de Capas de Processos VEC"));
    Titulo->setText(QStringLiteral("Cadastro de Capas de Processos VEC"));
    resize(760, 560);
    for (QToolButton* b : {Inserir, Imprimir, Localizar, Apagar, VEC, Processo, Calculadora})
        b->hide();
    ToolBar3->hide();
    SqlPrincipal->Tag = 1;
    QWidget* p = AreaCliente;
    auto* g = new QGridLayout(p);
    int linha = 0;
    // Puts a label in the current row without moving on; the linha++ of the field beside it does
    // that. A field added without a label, such as strProcesso, gets a row of its own under the
    // previous one.
    const auto rotulo = [&](const char* texto) {
        g->addWidget(new QLabel(QString::fromUtf8(texto), p), linha, 0);
    };
    rotulo("Processo");
    intProcessoVECId = new TwwDBLookupCombo(p, QStringLiteral("intProcessoVECId"));
    // The value kept for the choice is this column of kSqlProcessos. SalvarClick stores it as
    // intProcessoVECId, so the alias in the query and the name here must stay alike.
    intProcessoVECId->LookupField = QStringLiteral("intProcessoVECPrincipalId");
    intProcessoVECId->Selected = {
        QStringLiteral("strNumeroProcessoVECPrincipal\t15\tProcesso VEC"),
        QStringLiteral("strProcessoOrigem\t15\tProcesso Origem"),
        QStringLiteral("strProcessoOutraOrigem\t20\tProcesso Outra Origem"),
        QStringLiteral("strNumeroUnico\t25\tNúmero Único")};
    g->addWidget(intProcessoVECId, linha++, 1);
    strProcesso = Linha(p, "strProcesso");
    g->addWidget(strProcesso, linha++, 1);
    rotulo("Vara de Origem");
    strVaraOrigem = Linha(p, "strVaraOrigem");
    g->addWidget(strVaraOrigem, linha++, 1);
    rotulo("Acusado");
    strApenado = Linha(p, "strApenado");
    g->addWidget(strApenado, linha++, 1);
    rotulo("Artigo");
    strArtigo = Texto(p, "strArtigo");
    g->addWidget(strArtigo, linha++, 1);
    rotulo("Pena");
    strPena = Texto(p, "strPena");
    g->addWidget(strPena, linha++, 1);
    rotulo("Autuação");
    strAutuacao = Texto(p, "strAutuacao");
    g->addWidget(strAutuacao, linha++, 1);
    SqlProcessos =
        new TADOQuery(this, QStringLiteral("SqlProcessos"), Sessao().Conexao, kSqlProcessos);
    SqlProcessos->Tag = 1;
    connect(intProcessoVECId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intProcessoVECIdChange(); });
}

// Keeps the values for FormShow, which does the loading. A mode other than 'E' counts as 'N', so
// an unexpected letter leads to an insert and not to a change of an existing cover.
void TFormCadastrarCapaProcessoVEC::Preparar(int apenadoId, int capaId, QChar modo) {
    apenadoId_ = apenadoId;
    capaId_ = capaId;
    modo_ = modo == u'E' ? u'E' : u'N';
}

void TFormCadastrarCapaProcessoVEC::FormShow() {
    TFormBasicoVEC::FormShow();
    TSessao& sessao = Sessao();
    // The query is closed and opened again with the current convict, so showing the form anew
    // rereads the cases.
    SqlProcessos->Close();
    SqlProcessos->ParamByName("intApenadoId") = apenadoId_;
    SqlProcessos->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlProcessos->Open();
    intProcessoVECId->DefinirConsulta(*SqlProcessos);
    Query apenado(sessao.Conexao, kSqlApenado);
    apenado.ParamByName("intApenadoId") = apenadoId_;
    apenado.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    apenado.Open();
    // The name is kept apart from the field, because a loaded cover or the user may replace the
    // field's text and SalvarClick needs the registered name for a following cover. An unknown
    // convict gives an empty name.
    nomeApenado_ = apenado.Eof() ? QString() : apenado.FieldByName("strApenado").AsString();
    strApenado->setText(nomeApenado_);
    if (capaId_ > 0) {
        Query capa(sessao.Conexao, kSqlCapa);
        capa.ParamByName("intProcessoVECCapaId") = capaId_;
        capa.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        capa.Open();
        if (!capa.Eof()) {
            sequencial_ = capa.FieldByName("intSequencialId").AsInteger();
            // The case is set before the texts. If this choice raises LookupValueMudou, the
            // handler writes the case's own court, text and article, and the lines below then put
            // the cover's saved wording back over them.
            intProcessoVECId->SetLookupValue(capa.FieldByName("intProcessoVECId").AsString());
            strProcesso->setText(capa.FieldByName("strProcesso").AsString());
            strVaraOrigem->setText(capa.FieldByName("strVaraOrigem").AsString());
            strApenado->setText(capa.FieldByName("strAcusado").AsString());
            strArtigo->setPlainText(capa.FieldByName("strArtigo").AsString());
            strPena->setPlainText(capa.FieldByName("strPena").AsString());
            strAutuacao->setPlainText(capa.FieldByName("strAutuacao").AsString());
        }
    }
    // Saving waits for a case.
    Salvar->setEnabled(!intProcessoVECId->LookupValue().isEmpty() &&
                       intProcessoVECId->currentIndex() >= 0);
    intProcessoVECId->setFocus();
}

// Copies the chosen row of the combo into the fields. Without a current row it leaves the texts
// alone. Penalty and autuação have no column in the query and stay as typed.
void TFormCadastrarCapaProcessoVEC::intProcessoVECIdChange() {
    if (intProcessoVECId->currentIndex() < 0 || intProcessoVECId->count() == 0) return;
    const auto coluna = [this](const char* nome) {
        return intProcessoVECId->ValorDaColuna(QString::fromLatin1(nome));
    };
    strVaraOrigem->setText(coluna("strVaraOrigem"));
    // For case 12.3 with origin 450 this gives "12.3 - VEC (450)".
    strProcesso->setText(coluna("strNumeroProcessoVECPrincipal") + QStringLiteral(" - VEC (") +
                         coluna("strProcessoOrigem") + u')');
    strArtigo->setPlainText(coluna("strArtigo"));
    Salvar->setEnabled(true);
}

void TFormCadastrarCapaProcessoVEC::SalvarClick() {
    const bool escolhido =
        !intProcessoVECId->LookupValue().isEmpty() && intProcessoVECId->currentIndex() >= 0;
    if (const std::optional<Recusa> recusa = tabelas_vec::RecusaCapaProcessoVEC(escolhido)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TSessao& sessao = Sessao();
    const bool nova = modo_ != u'E';
    try {
        // The write counts once transacao.Confirmar() has run; an exception before that leaves the
        // block with the guard undoing it.
        Transacao transacao(sessao.Conexao);
        Query gravar(sessao.Conexao, nova ? kSqlInserir : kSqlAtualizar);
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        gravar.ParamByName("intApenadoId") = apenadoId_;
        gravar.ParamByName("strVaraOrigem") = strVaraOrigem->text();
        gravar.ParamByName("strAcusado") = strApenado->text();
        gravar.ParamByName("strArtigo") = strArtigo->toPlainText();
        gravar.ParamByName("strPena") = strPena->toPlainText();
        gravar.ParamByName("strAutuacao") = strAutuacao->toPlainText();
        gravar.ParamByName("intProcessoVECId") = intProcessoVECId->LookupValue().toInt();
        gravar.ParamByName("strProcesso") = strProcesso->text();
        // The insert goes through Open because it returns a row with the new number. The update
        // returns none, so it is run with ExecSQL and needs the number bound instead.
        if (nova) {
            gravar.Open();
            sequencial_ = gravar.Fields(0).AsInteger();
        } else {
            gravar.ParamByName("intSequencialId") = sequencial_;
            gravar.ExecSQL();
        }
        transacao.Confirmar();
    } catch (const std::exception&) {
        // The guard has undone the write; the form stays as it was.
        ShowMessage(QStringLiteral("Erro ao inserir / atualizar capa."));
        return;
    }
    if (!nova) {
        ShowMessage(QStringLiteral("Capa atualizada."));
        Close();
        return;
    }
    // This Confirmar asks the user and has nothing to do with the commit above. On yes the form
    // stays in mode 'N' with its texts, so the next save inserts another cover; just the accused
    // goes back to the convict's registered name.
    if (Confirmar(QStringLiteral("Capa cadastrada. Cadastrar nova capa?"))) {
        strApenado->setText(nomeApenado_);
        intProcessoVECId->setFocus();
        return;
    }
    Close();
}
