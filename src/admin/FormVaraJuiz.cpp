/*
 * Edits the judge-to-court links of the session's district: a grid lists them and a group of
 * controls below the filters edits one. The hidden key edit ties it together, since an empty key
 * means a new link and a filled one tells saving, deleting and reloading which row is meant.
 * Recarregar rebuilds the query from the two radio groups and returns to that key. Saving collects
 * the form into DadosVaraJuiz, passes it through the rules of JuizesVarasRegras, then writes and
 * reloads. Deleting asks the database for recorded activity first. The caption of Apagar doubles
 * as the mode: "&Apagar" while browsing, "&Cancelar" when the click must cancel.
 */
#include "admin/FormVaraJuiz.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/JuizesVarasRegras.h"
#include "framework/Construtores.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
const QString kSqlVinculos = QStringLiteral(
    "select vj.intVaraJuizId, vj.intVaraId, v.strVara, vj.intJuizId, j.strJuiz,"
    "       vj.intTipoSituacaoJuizId, s.strTipoSituacaoJuiz, vj.dtaInicio, vj.dtaTermino,"
    "       vj.intMunicipioComarcaId"
    "  from tblVaraJuiz vj"
    "  join tblJuiz j on j.intJuizId = vj.intJuizId"
    "  join tblVara v on v.intVaraId = vj.intVaraId and v.intMunicipioComarcaId = vj.intMunicipioComarcaId"
    "  left join tblTipoSituacaoJuiz s on s.intTipoSituacaoJuizId = vj.intTipoSituacaoJuizId"
    " where vj.intMunicipioComarcaId = :intMunicipioComarcaId");
// clang-format on

// The status and the orders the radio groups choose, fixed fragments.
const QString kSoAtivos = QStringLiteral(
    " and localtimestamp between vj.dtaInicio and coalesce(vj.dtaTermino, 'infinity')");
// Indexed by rgpOrdem's item, so both lists must keep the same sequence: 0 court number, 1 court
// name, 2 judge. Within a court or judge, open links come first, then the latest end. The key
// settles ties, so a reload does not shuffle equal rows.
const QString kOrdens[] = {
    QStringLiteral(" order by vj.intVaraId, vj.dtaTermino desc nulls first, vj.intVaraJuizId"),
    QStringLiteral(" order by v.strVara, vj.dtaTermino desc nulls first, vj.intVaraJuizId"),
    QStringLiteral(" order by j.strJuiz, vj.dtaTermino desc nulls first, vj.intVaraJuizId"),
};

// Bound to the district because kSqlVinculos joins a court by its number and its district
// together; a court offered from another district would drop the saved link out of the grid.
const QString kSqlVaras = QStringLiteral(
    "select intVaraId, strVara from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strVara, intVaraId");
const QString kSqlJuizes =
    QStringLiteral("select intJuizId, strJuiz from tblJuiz order by strJuiz, intJuizId");
const QString kSqlSituacoes = QStringLiteral(
    "select intTipoSituacaoJuizId, strTipoSituacaoJuiz from tblTipoSituacaoJuiz"
    " order by intTipoSituacaoJuizId");

// The stored links of one court of the district.
const QString kSqlDaVara = QStringLiteral(
    "select intVaraJuizId, intJuizId, intTipoSituacaoJuizId, dtaInicio, dtaTermino"
    "  from tblVaraJuiz"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intVaraId = :intVaraId"
    "   and intJuizId in (select intJuizId from tblJuiz)");

// A district without a type yields 0, which differs from kComarcaTitularesMultiplos, so it falls
// under the rule of one titular.
const QString kSqlTipoComarca = QStringLiteral(
    "select coalesce(intTipoComarcaId, 0) from tblMunicipio where intMunicipioId = :intMunicipioId");

// The casts give the parameters a type even when VerificarAtividades clears both dates to null.
// intOrdem fixes the order of the lines in the message.
const QString kSqlAtividades = QStringLiteral(
    "select strRotulo, intQuantidade from fnAtividadesJuizVara(cast(:intVaraJuizId as integer),"
    " cast(:dtaInicio as timestamp), cast(:dtaTermino as timestamp)) order by intOrdem");

// The statement numbers the link itself. An aggregate without "group by" gives one row even over
// an empty table, so the first link gets 0 + 1 = 1, and a highest key of 41 gives 42. The maximum
// runs over the whole table, not over one district, as the key is not numbered per district. The
// new key comes back through "returning".
const QString kSqlInserir = QStringLiteral(
    "insert into tblVaraJuiz (intVaraJuizId, intMunicipioComarcaId, intVaraId, intJuizId,"
    " dtaInicio, dtaTermino, intTipoSituacaoJuizId)"
    " select coalesce(max(intVaraJuizId), 0) + 1, :intMunicipioComarcaId, :intVaraId, :intJuizId,"
    " to_date(:dtaInicio, 'DD/MM/YYYY'), to_date(:dtaTermino, 'DD/MM/YYYY'),"
    " :intTipoSituacaoJuizId from tblVaraJuiz"
    " returning intVaraJuizId");
// Shares its parameter names with kSqlInserir, so SalvarClick binds both statements with the same
// lines and adds only the key here. The district in the condition keeps a key of another district
// from matching.
const QString kSqlAlterar = QStringLiteral(
    "update tblVaraJuiz set intVaraId = :intVaraId, intJuizId = :intJuizId,"
    " dtaInicio = to_date(:dtaInicio, 'DD/MM/YYYY'), dtaTermino = to_date(:dtaTermino, 'DD/MM/YYYY'),"
    " intTipoSituacaoJuizId = :intTipoSituacaoJuizId"
    " where intVaraJuizId = :intVaraJuizId and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlApagar = QStringLiteral(
    "delete from tblVaraJuiz where intVaraJuizId = :intVaraJuizId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

// Gives an invalid date, not an error, for empty text or a day that does not exist, such as
// 31/02/2024. SalvarClick therefore lets RecusaVaraJuiz check the texts before it builds a period
// from them.
QDate DataDe(const QString& texto) {
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// A null end leaves Termino without a value, which the overlap test reads as open. Storing an
// invalid date there instead would make it compare as a real end. The time of day is dropped, so
// periods compare by whole days.
Periodo PeriodoDe(const Campo& inicio, const Campo& termino) {
    Periodo p{inicio.Value().toDate()};
    if (!termino.IsNull()) p.Termino = termino.Value().toDate();
    return p;
}

}  // namespace

// Builds the controls in code and hides the base buttons this form does not use. The initial
// choices of the radio groups and the initial SQL have to agree, because Recarregar is what
// derives one from the other and it has not run yet.
TFormVaraJuiz::TFormVaraJuiz(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Vara Juiz"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();

    auto* layout = new QVBoxLayout(AreaCliente);
    // Hidden, yet it carries state: Novo, Recarregar, SalvarClick and ApagarClick all read the
    // current key from its text.
    intVaraJuizId = new TwwDBEdit(AreaCliente, QStringLiteral("intVaraJuizId"));
    intVaraJuizId->hide();
    auto* radios = new QHBoxLayout;
    rgpStatus =
        new TwwRadioGroup(AreaCliente, QStringLiteral("rgpStatus"), QStringLiteral(" Status "));
    rgpStatus->Tag = 1;
    rgpStatus->SetItems({QStringLiteral("Ativos"), QStringLiteral("Todos")});
    rgpStatus->SetEmLinha(true);
    rgpStatus->SetItemIndex(1);
    rgpOrdem =
        new TwwRadioGroup(AreaCliente, QStringLiteral("rgpOrdem"), QStringLiteral(" Ordenar por "));
    rgpOrdem->Tag = 1;
    rgpOrdem->SetItems(
        {QStringLiteral("Cod. Vara"), QStringLiteral("Vara"), QStringLiteral("Juiz")});
    rgpOrdem->SetEmLinha(true);
    rgpOrdem->SetItemIndex(0);
    radios->addWidget(rgpStatus);
    radios->addWidget(rgpOrdem);
    radios->addStretch(1);
    layout->addLayout(radios);

    grpAdicionar = new QGroupBox(QStringLiteral("Adicionar Juiz por Vara"), AreaCliente);
    grpAdicionar->setObjectName(QStringLiteral("grpAdicionar"));
    auto* grade = new QGridLayout(grpAdicionar);
    // Makes one labelled combo, stores the label in the member passed by reference and returns the
    // combo. The label's object name swaps the first three letters of the combo's: "intVaraId"
    // becomes "lblVaraId".
    auto escolha = [&](QLabel*& rotulo, const char* nome, const QString& texto, const char* chave,
                       const char* coluna, int linha, int col) {
        rotulo =
            Rotulo(grpAdicionar, QStringLiteral("lbl") + QString::fromLatin1(nome).mid(3), texto);
        auto* combo = LinhaRotulada(grade, linha, col, rotulo,
                                    new TwwDBLookupCombo(grpAdicionar, QString::fromLatin1(nome)));
        combo->LookupField = QString::fromLatin1(chave);
        combo->Selected = {QString::fromLatin1(coluna) + QStringLiteral("\t30\t") + texto};
        return combo;
    };
    intVaraId = escolha(lblVara, "intVaraId", QStringLiteral("Vara"), "intVaraId", "strVara", 0, 0);
    intJuizId = escolha(lblJuiz, "intJuizId", QStringLiteral("Juiz"), "intJuizId", "strJuiz", 0, 2);
    intTipoSituacaoJuizId =
        escolha(lblSituacao, "intTipoSituacaoJuizId", QStringLiteral("Situação"),
                "intTipoSituacaoJuizId", "strTipoSituacaoJuiz", 1, 0);
    lblInicio = Rotulo(grpAdicionar, QStringLiteral("lblInicio"), QStringLiteral("Início"));
    dtaInicio = LinhaRotulada(grade, 2, 0, lblInicio,
                              new TwwDBDateTimePicker(grpAdicionar, QStringLiteral("dtaInicio")));
    lblTermino = Rotulo(grpAdicionar, QStringLiteral("lblTermino"), QStringLiteral("Término"));
    dtaTermino = LinhaRotulada(grade, 2, 2, lblTermino,
                               new TwwDBDateTimePicker(grpAdicionar, QStringLiteral("dtaTermino")));
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    layout->addWidget(grpAdicionar);

    // Listens to clicked, which answers the user and not a change made by code. With toggled, one
    // choice would reload twice: once for the option switched off and once for the one switched
    // on.
    for (TwwRadioGroup* grupo : {rgpStatus, rgpOrdem})
        for (QRadioButton* opcao : grupo->findChildren<QRadioButton*>())
            connect(opcao, &QRadioButton::clicked, this, [this] { Recarregar(); });

    SqlPrincipal->setSql(kSqlVinculos + kOrdens[0]);
    wwDBGrid1->SetSelected(
        {QStringLiteral("intVaraId\t5\tCod"), QStringLiteral("strVara\t30\tVara"),
         QStringLiteral("intJuizId\t7\tCod"), QStringLiteral("strJuiz\t30\tJuiz"),
         QStringLiteral("strTipoSituacaoJuiz\t14\tTipo Situação"),
         QStringLiteral("dtaInicio\t10\tData Início"),
         QStringLiteral("dtaTermino\t10\tData Término")});
}

void TFormVaraJuiz::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intVaraJuizId;
    CampoLocalizar = QStringLiteral("strVara");
}

// Fills the three lookup lists before the base form shows itself. Courts are limited to the
// district, while judges and situations are not. Navegando comes last so that the form opens with
// court and judge locked.
void TFormVaraJuiz::FormShow() {
    TSessao& sessao = Sessao();
    Query varas(sessao.Conexao, kSqlVaras);
    varas.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    varas.Open();
    intVaraId->DefinirConsulta(varas);
    Query juizes(sessao.Conexao, kSqlJuizes);
    juizes.Open();
    intJuizId->DefinirConsulta(juizes);
    Query situacoes(sessao.Conexao, kSqlSituacoes);
    situacoes.Open();
    intTipoSituacaoJuizId->DefinirConsulta(situacoes);
    TFormBasicoAdministracao::FormShow();
    Navegando();
}

void TFormVaraJuiz::Recarregar() {
    // Read before the dataset closes, as the row is found again by key and not by position. An
    // empty text gives 0, meaning no row to return to.
    const int atual = intVaraJuizId->text().toInt();
    QString sql = kSqlVinculos;
    if (rgpStatus->ItemIndex() == 0) sql += kSoAtivos;
    // The clamp keeps the index inside kOrdens: -1, with nothing chosen, takes the first order.
    sql += kOrdens[std::clamp(rgpOrdem->ItemIndex(), 0, 2)];
    SqlPrincipal->Close();
    SqlPrincipal->setSql(sql);
    // Bound again on each reload, after the SQL text has been replaced and before it is opened.
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    // The link may be absent from the new result, for example an ended one once "Ativos" is
    // chosen.
    if (atual) SqlPrincipal->Locate(u"intVaraJuizId", atual);
    Navegando();
}

bool TFormVaraJuiz::Novo() const {
    return intVaraJuizId->text().trimmed().isEmpty();
}

// An existing link's court and judge stay: only its period and situation change.
void TFormVaraJuiz::Navegando() {
    // The caption is read back by SqlPrincipalAfterScroll and ApagarClick to tell browsing from
    // inserting, so changing this text means changing those comparisons too.
    Apagar->setText(QStringLiteral("&Apagar"));
    intVaraId->setEnabled(false);
    intJuizId->setEnabled(false);
}

// Locks court and judge again only while browsing. With another caption the combos stay as
// InserirClick left them, or a scroll during an insertion would make the new link impossible to
// fill in.
void TFormVaraJuiz::SqlPrincipalAfterScroll() {
    TFormBasicoAdministracao::SqlPrincipalAfterScroll();
    if (Apagar->text() == QLatin1String("&Apagar")) Navegando();
}

// The combos are enabled after the base call, because a scroll raised inside it could pass through
// Navegando and lock them again.
void TFormVaraJuiz::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    for (TwwDBLookupCombo* combo : {intJuizId, intTipoSituacaoJuizId, intVaraId})
        combo->SetLookupValue({});
    intVaraId->setEnabled(true);
    intJuizId->setEnabled(true);
}

// Shows the warning to everyone and returns whether the operator may go on. Callers put it last in
// an && chain, so it appears only once a conflict has been found.
bool TFormVaraJuiz::Avisar(const Recusa& aviso) {
    MostrarRecusaNaTela(this, aviso);
    return Sessao().PerfilIrrestrito();
}

// Has two results: the return value tells whether the count could be made, and aviso is filled
// only when activity was found. Callers must test the return value first, since an empty aviso
// after a failure does not mean there is no activity.
bool TFormVaraJuiz::VerificarAtividades(bool alterar, std::optional<Recusa>& aviso) {
    const TADOQuery& linha = *SqlPrincipal;
    QList<ContagemAtividade> contagens;
    try {
        Query atividades(Sessao().Conexao, kSqlAtividades);
        atividades.ParamByName("intVaraJuizId") = linha.FieldByName(u"intVaraJuizId").AsInteger();
        // A change sends the dates typed on the form, so the count is made against the period
        // about to be stored. A deletion has no new period and sends nulls.
        if (alterar) {
            atividades.ParamByName("dtaInicio") = DataDe(dtaInicio->text());
            atividades.ParamByName("dtaTermino") = DataDe(dtaTermino->text());
        } else {
            atividades.ParamByName("dtaInicio").Clear();
            atividades.ParamByName("dtaTermino").Clear();
        }
        atividades.Open();
        for (atividades.First(); !atividades.Eof(); atividades.Next())
            contagens.append({atividades.FieldByName(u"strRotulo").AsString(),
                              atividades.FieldByName(u"intQuantidade").AsInteger()});
    } catch (const ErroBanco& erro) {
        // A count that cannot be made is no count of zero: the change waits.
        MensagemErro(QStringLiteral("Erro ao abrir tabela: tblVaraJuiz\r") +
                     MensagemDaExcecao(erro));
        return false;
    }
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The message quotes the stored period of the selected row, not the dates just typed.
    aviso = AvisoAtividades(
        contagens, linha.FieldByName(u"dtaInicio").Value().toDate().toString(formato),
        linha.FieldByName(u"dtaTermino").Value().toDate().toString(formato),
        alterar ? ModoAtividade::Alterar : ModoAtividade::Excluir, Sessao().PerfilIrrestrito());
    return true;
}

// Runs the checks from the cheapest to the most costly and writes only after the last one: the
// fields, the repeated situation of a new link, the activity of an existing one, then the titular
// rule. Each check may end the method with nothing written.
void TFormVaraJuiz::SalvarClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on every way out, including the many early returns; a
    // plain call at the end would be skipped by them.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    TSessao& sessao = Sessao();
    const bool novo = Novo();
    // A combo with nothing chosen converts to 0, the value RecusaVaraJuiz takes as missing.
    DadosVaraJuiz dados{dtaInicio->text(),
                        dtaTermino->text(),
                        intJuizId->LookupValue().toInt(),
                        intVaraId->LookupValue().toInt(),
                        intTipoSituacaoJuizId->LookupValue().toInt(),
                        novo};
    if (const std::optional<Recusa> recusa = RecusaVaraJuiz(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // RecusaVaraJuiz demands a court only for a new link, so an existing one may get here with 0
    // and then keeps the court of its row.
    const int vara =
        dados.VaraId ? dados.VaraId : SqlPrincipal->FieldByName(u"intVaraId").AsInteger();
    // 0 stands for "no link of its own": keys given by kSqlInserir start at 1, so a new link
    // excludes none of the stored ones from the comparison.
    const int proprio = novo ? 0 : intVaraJuizId->text().toInt();
    // Both dates are valid and in order by now, so the new period is always a closed one.
    const Periodo periodo{DataDe(dados.Inicio), DataDe(dados.Termino)};

    // Takes all links of the court, ended ones included; the conflict functions do the filtering
    // by situation and period.
    QList<VinculoGuardado> guardados;
    Query daVara(sessao.Conexao, kSqlDaVara);
    daVara.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    daVara.ParamByName("intVaraId") = vara;
    daVara.Open();
    for (daVara.First(); !daVara.Eof(); daVara.Next())
        guardados.append(
            {daVara.FieldByName(u"intVaraJuizId").AsInteger(),
             daVara.FieldByName(u"intJuizId").AsInteger(),
             daVara.FieldByName(u"intTipoSituacaoJuizId").AsInteger(),
             PeriodoDe(daVara.FieldByName(u"dtaInicio"), daVara.FieldByName(u"dtaTermino"))});

    // A titular meets the other titulars by the titular rule, which knows
    // the districts where several of them share a court.
    if (novo && dados.SituacaoId != kSituacaoTitular &&
        !ConflitosSituacao(guardados, periodo, dados.SituacaoId, proprio).isEmpty() &&
        !Avisar(AvisoSituacaoRepetida()))
        return;
    if (!novo) {
        std::optional<Recusa> aviso;
        if (!VerificarAtividades(true, aviso)) return;
        // Activity stops a restricted operator after the message, while an unrestricted one must
        // also confirm. Without activity there is no question at all.
        if (aviso) {
            MostrarRecusaNaTela(this, *aviso);
            if (!sessao.PerfilIrrestrito()) return;
            if (!Confirmar(QStringLiteral("Deseja alterar dados do Juiz nessa Vara mesmo assim ?")))
                return;
        }
    }
    // Applies to new and changed links alike. Passing proprio keeps a titular from conflicting
    // with itself when only its dates are edited.
    if (dados.SituacaoId == kSituacaoTitular) {
        Query tipo(sessao.Conexao, kSqlTipoComarca);
        tipo.ParamByName("intMunicipioId") = sessao.ComarcaId;
        tipo.Open();
        if (!ConflitosTitular(guardados, periodo, proprio, tipo.Fields(0).AsInteger()).isEmpty() &&
            !Avisar(AvisoTitularRepetido()))
            return;
    }
    // An update keeps its key; an insertion replaces this 0 with the key the database returns.
    int salvo = proprio;
    try {
        // Created before the insertion because that statement works out the next number from the
        // current maximum. Concluir is reached only when the write raised no error.
        TravaNumeracao trava(sessao.Conexao, QStringLiteral("tblVaraJuiz"));
        Query gravar(sessao.Conexao, novo ? kSqlInserir : kSqlAlterar);
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        gravar.ParamByName("intVaraId") = vara;
        gravar.ParamByName("intJuizId") = dados.JuizId;
        // Sent as text, since both statements convert it with to_date in the same day/month/year
        // order that was validated above.
        gravar.ParamByName("dtaInicio") = dados.Inicio.trimmed();
        gravar.ParamByName("dtaTermino") = dados.Termino.trimmed();
        gravar.ParamByName("intTipoSituacaoJuizId") = dados.SituacaoId;
        if (novo) {
            // Opened and not executed, because "returning" makes the insertion yield a row with
            // the new key.
            gravar.Open();
            salvo = gravar.FieldByName(u"intVaraJuizId").AsInteger();
        } else {
            gravar.ParamByName("intVaraJuizId") = proprio;
            gravar.ExecSQL();
        }
        trava.Concluir();
    } catch (const ErroBanco& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    // Must precede Recarregar, which reads this text to put the grid on the saved link.
    intVaraJuizId->setText(QString::number(salvo));
    // Navegando, called by the reload, resets only the caption and the two combos, so these
    // buttons are enabled here.
    for (QToolButton* botao : {Inserir, Localizar, Fechar}) botao->setEnabled(true);
    Recarregar();
}

// One button serves two purposes: while inserting, or with no key, it hands over to the base and
// returns to browsing; otherwise it deletes the selected link. The activity is counted for the
// dataset's current row and the deletion uses the hidden key, so both must point to the same link.
void TFormVaraJuiz::ApagarClick() {
    if (Apagar->text() == QLatin1String("&Cancelar") || Novo()) {
        TFormBasicoAdministracao::ApagarClick();
        Navegando();
        return;
    }
    std::optional<Recusa> aviso;
    if (!VerificarAtividades(false, aviso)) return;
    // With activity the restricted operator stops here and the unrestricted one gets a sharper
    // question. Without activity everyone gets the plain one.
    if (aviso) {
        MostrarRecusaNaTela(this, *aviso);
        if (!Sessao().PerfilIrrestrito()) return;
        if (!Confirmar(QStringLiteral("Deseja excluir os dados do Juiz nessa Vara mesmo assim ?")))
            return;
    } else if (!Confirmar(QStringLiteral("Deseja excluir o juiz desta vara e período?"))) {
        return;
    }
    Query apagar(Sessao().Conexao, kSqlApagar);
    apagar.ParamByName("intVaraJuizId") = intVaraJuizId->text().toInt();
    apagar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apagar.ExecSQL();
    // Cleared so that Recarregar reads 0 and does not look for the link just deleted.
    intVaraJuizId->clear();
    Recarregar();
}
