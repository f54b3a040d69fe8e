// The covers and certificates of convict 57 as the penal-execution clerk
// (execucao) handles them in the central: a new certificate made from the
// convict and the installation's texts, refused without a case, written once
// with imprisonments added afterwards, closed only after asking, and printed;
// a copy and an edit carrying the parole date, the edit's rows changed under
// their keys; a deletion asked first and undone whole when it fails; a
// certificate without rows printing both groups empty; the printed cover, an
// older one with its own data; and a printing that fails.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "penal/AtestadoRegras.h"
#include "penal/FormCadastrarCapaProcessoVEC.h"
#include "penal/FormCadastrarProcessoVECAtestado.h"
#include "penal/FormCentralApenados.h"
#include "penal/GradeDetalheAtestado.h"
#include "penal/RelatorioAtestadoVEC.h"
#include "support/MensagensRoteiro.h"
#include "support/PaginasTeste.h"
#include "support/PapeisTeste.h"

namespace {

// The installation's certificate texts, written as the demonstration's
// start script writes them (a line break as "\n", a text with commas
// quoted); one unquoted text with a comma still reads whole.
class AtestadosCentral : public AmbienteFormularios {
  protected:
    // Writes an installation file of its own for the test and points LUMORAPG_INSTALACAO at it,
    // before the test body opens a form that fills its texts from there. The former value of the
    // variable is kept first, for TearDown to put back.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        anterior_ = qgetenv("LUMORAPG_INSTALACAO");
        const QString caminho = pasta_.filePath(QStringLiteral("instalacao.ini"));
        QFile ini(caminho);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Raw bytes go to the file: \xc3\xb3 is the "ó" of "Fórum" in UTF-8, and the doubled
        // backslash leaves a backslash and an "n" in the file, not a line break. The markers such
        // as xCOMARCAx are filled in when the form shows the texts.
        ini.write(
            "[atestado]\n"
            "texto=O juiz da comarca de xCOMARCAx certifica.\n"
            "assinatura=Juiz de Direito\\nTitular da VEC\n"
            "localData=\"xCOMARCAx, xDIAx de xMESx de xANOx\"\n"
            "endereco=Rua do F\xc3\xb3rum, 100\n");
        // Closing flushes the text to disk, so that whoever opens the file by its path finds it
        // whole.
        ini.close();
        qputenv("LUMORAPG_INSTALACAO", caminho.toUtf8());
    }
    // The environment belongs to the whole process, so without this the tests that run next would
    // keep a path into a folder that is gone by then.
    void TearDown() override {
        qputenv("LUMORAPG_INSTALACAO", anterior_);
        AmbienteFormularios::TearDown();
    }

    // One value as text. The queries below fold several columns into one string, so that a single
    // comparison covers a row.
    QString Linha(const QString& sql) { return Valor(sql).toString(); }

  private:
    // Removes the folder with the file in it when the fixture is destroyed, which happens after
    // TearDown.
    QTemporaryDir pasta_;
    QByteArray anterior_;
};

// Opens the central on convict 57. The id is set before show(), so the form is already on that
// convict when it appears, and the tests read its lists straight away.
FormCriado<TFormCentralApenados> Central(QWidget* dono) {
    auto f = TFormModelo::Criar<TFormCentralApenados>(dono);
    f->intApenadoId->setText(QStringLiteral("57"));
    f->show();
    return f;
}

// Gathers the texts printed from one element, page after page, in the order the document gives
// them. Comparing the list therefore checks the content, the order and the number of items at
// once, and an element that printed nothing gives an empty list.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// Typed as the clerk types it, so that the row counts as changed.
void Digitar(QLineEdit* editor, const QString& texto) {
    // keyClicks sends key events, which make the editor emit textEdited; setText would not. The
    // cursor goes to the start first, because dates are typed as bare digits, "10012020" for
    // 10/01/2020.
    editor->clear();
    editor->setFocus();
    editor->home(false);
    QTest::keyClicks(editor, texto);
}

// Makes the certificate the list's current row, which is the one the print, copy, edit and delete
// buttons act on. The ASSERT leaves this helper alone: the failure is recorded, but the calling
// test goes on.
void Selecionar(TADOQuery* lista, int atestadoId) {
    ASSERT_TRUE(lista->Locate("intProcessoVECAtestadoId", atestadoId)) << atestadoId;
}

// The lambda given to AoAbrirModal drives the certificate form while the click on btnNovoAtestado
// is still waiting for it to close, so it has to be registered before that click. It leaves the
// new id behind for the checks on the database and on the printed document.
TEST_F(AtestadosCentral, NovoAtestadoComPrisaoImpresso) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Central(janela.get());
    // Two certificates to begin with, which is why the new one is expected to get number 3 and the
    // list to end with three rows.
    ASSERT_EQ(f->sqlProcessoVECAtestado->RecordCount(), 2);
    const QDate hoje = QDate::currentDate();
    int novo = 0;
    // Without this flag a form that never opened would skip all the checks of the lambda
    // unnoticed.
    bool aberto = false;
    AoAbrirModal<TFormCadastrarProcessoVECAtestado>([&](TFormCadastrarProcessoVECAtestado* a) {
        aberto = true;
        EXPECT_EQ(a->Modo(), u'N');
        EXPECT_TRUE(a->Salvar->isEnabled());
        // Imprisonments are stored under the certificate's id, so their page stays hidden until
        // the certificate has been written.
        EXPECT_FALSE(a->pgAtestado->isTabVisible(a->pgAtestado->indexOf(a->tsPrisoes)));
        const auto campo = [a](const char* nome) {
            return a->CampoDe(QString::fromLatin1(nome))->text();
        };
        EXPECT_EQ(campo("strAcusado"), QStringLiteral("JOSÉ APARECIDO NUNES"));
        EXPECT_EQ(campo("strVulgo"), QStringLiteral("ZÉ DO PONTO"));
        // Agrees with the dates below: 10/01/2020 plus 2 years and 3 months is 10/04/2022, and 25
        // days more give 05/05/2022.
        EXPECT_EQ(campo("strPena"), QStringLiteral("2 anos, 3 meses e 25 dias."));
        EXPECT_EQ(campo("dtaNascimento"), QStringLiteral("14/03/1985"));
        EXPECT_EQ(campo("dtaInicioCumprimentoPena"), QStringLiteral("10/01/2020"));
        EXPECT_EQ(campo("dtaTerminoCumprimentoPena"), QStringLiteral("05/05/2022"));
        // A new certificate starts without a parole date; one made by copying brings it from its
        // source, as the next test shows.
        EXPECT_TRUE(campo("dtaLivramentoCondicional").isEmpty());
        EXPECT_EQ(a->bolSexo->currentText(), QStringLiteral("Masculino"));
        EXPECT_EQ(a->bolEscolaridade->currentText(), QStringLiteral("Ensino Fundamental"));
        EXPECT_EQ(a->bolEstadoCivil->currentText(), QStringLiteral("Solteiro"));
        EXPECT_EQ(a->strAtestado->toPlainText(),
                  QStringLiteral("O juiz da comarca de Vila Quiraz certifica."));
        // The backslash and "n" of the installation file have become a real line break here.
        EXPECT_EQ(a->strAssinatura->toPlainText(),
                  QStringLiteral("Juiz de Direito\nTitular da VEC"));
        // The expected line is put together from today's date because the form fills the day,
        // month and year markers with the current ones.
        EXPECT_EQ(a->strLocalData->toPlainText(), QStringLiteral("Vila Quiraz, %1 de %2 de %3")
                                                      .arg(hoje.day())
                                                      .arg(atestado_vec::NomeDoMes(hoje.month()))
                                                      .arg(hoje.year()));
        EXPECT_EQ(a->strEndereco->toPlainText(), QStringLiteral("Rua do Fórum, 100"));

        // No case chosen: refused, nothing written.
        a->Salvar->click();
        EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Selecione o processo VEC.")});
        EXPECT_EQ(a->pgAtestado->currentWidget(), a->tsProcesso);
        // Still the two certificates of the start: the refusal came before any write.
        EXPECT_EQ(Contar(QStringLiteral(
                      "select count(*) from tblProcessoVECAtestado where intApenadoId = 57")),
                  2);

        // The case chosen as the clerk chooses it.
        a->intProcessoVECId->SetLookupValue(QStringLiteral("96101"));
        // An index of -1 would mean that the case is not in the list, and the signal below would
        // then announce no choice.
        ASSERT_GE(a->intProcessoVECId->currentIndex(), 0);
        // A combo box emits activated when the user picks an entry, not when code sets it, so the
        // test emits it by hand. The origin court and the case number checked next are filled in
        // response.
        emit a->intProcessoVECId->activated(a->intProcessoVECId->currentIndex());
        EXPECT_EQ(campo("strVaraOrigem"), QStringLiteral("1ª Vara Cível"));
        EXPECT_EQ(campo("strProcessoVEC"), QStringLiteral("57.1 - VEC (123)"));
        a->bolFlagrante->setChecked(true);
        // "Separado" shares Solteiro's code.
        a->bolEstadoCivil->setCurrentIndex(a->bolEstadoCivil->findText(QStringLiteral("Separado")));
        ASSERT_EQ(a->bolEstadoCivil->Value(), QStringLiteral("S"));
        // An emptied date has to reach the database as null, which the query after the form closes
        // shows as "NULL".
        a->CampoDe(QStringLiteral("dtaSentenca"))->clear();
        // Forgets the earlier refusal, so that the next comparison sees the message of this save
        // alone.
        roteiro.Limpar();
        a->Salvar->click();
        EXPECT_EQ(roteiro.Textos(),
                  QStringList{QStringLiteral(
                      "Atestado cadastrado. Agora você pode cadastrar as prisões e remições.")});
        // The save is spent once the certificate is written, so a second click cannot add another
        // one. The form stays open and moves on to the page of the imprisonments.
        EXPECT_FALSE(a->Salvar->isEnabled());
        EXPECT_EQ(a->pgAtestado->currentWidget(), a->tsPrisoes);
        EXPECT_EQ(a->Sequencial(), 3);
        // Taken while the form still exists; the queries and the printing after it need the id.
        novo = a->AtestadoId();

        // An imprisonment typed and posted; a remission with no such date is refused.
        Digitar(a->dbPrisao->Editor(QStringLiteral("strTipoPrisao")),
                QStringLiteral("PRISÃO EM FLAGRANTE"));
        Digitar(a->dbPrisao->Editor(QStringLiteral("dtaPrisao")), QStringLiteral("10012020"));
        // Typing alone opens the row for editing; Postar then writes it.
        EXPECT_TRUE(a->dbPrisao->Editando());
        EXPECT_TRUE(a->dbPrisao->Postar());
        EXPECT_EQ(a->dbPrisao->Sql->RecordCount(), 1);
        // The posted row stays the current one; "+" starts a blank row
        // and, pressed again, posts the row typed into it.
        EXPECT_EQ(a->dbPrisao->Editor(QStringLiteral("strTipoPrisao"))->text(),
                  QStringLiteral("PRISÃO EM FLAGRANTE"));
        a->dbPrisao->btnNovaLinha->click();
        EXPECT_TRUE(a->dbPrisao->Editor(QStringLiteral("strTipoPrisao"))->text().isEmpty());
        Digitar(a->dbPrisao->Editor(QStringLiteral("strTipoPrisao")), QStringLiteral("SOLTURA"));
        a->dbPrisao->btnNovaLinha->click();
        EXPECT_EQ(a->dbPrisao->Sql->RecordCount(), 2);
        EXPECT_FALSE(a->dbPrisao->Editando());
        EXPECT_TRUE(a->dbPrisao->Editor(QStringLiteral("strTipoPrisao"))->text().isEmpty());
        roteiro.Limpar();
        // 31 February does not exist, so Postar returns false and the row stays typed but not
        // written. The question on closing, further down, depends on that pending row.
        Digitar(a->dbRemicao->Editor(QStringLiteral("dtaInicial")), QStringLiteral("31022020"));
        Digitar(a->dbRemicao->Editor(QStringLiteral("intDia")), QStringLiteral("12"));
        EXPECT_FALSE(a->dbRemicao->Postar());
        EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Data inválida.")});
        // Closing with that row typed asks first; No keeps the form, Yes
        // closes it writing nothing.
        roteiro.Limpar();
        // The answer is queued before the click because the question is asked and answered inside
        // click().
        roteiro.Responder(Resposta::Nao);
        a->Fechar->click();
        EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Deseja cancelar as alterações?")});
        EXPECT_TRUE(a->isVisible());
        roteiro.Responder(Resposta::Sim);
        a->Fechar->click();
        EXPECT_FALSE(a->isVisible());
        // Ends the modal form even if the checks above failed; otherwise the click that opened it
        // would never return.
        if (a->isVisible()) a->done(0);
    });
    f->btnNovoAtestado->click();
    ASSERT_TRUE(aberto);
    ASSERT_GT(novo, 0);
    // concat_ws leaves nulls out, so both dates are turned into the word NULL to keep their place
    // in the string. The final "S" is the code stored for "Separado".
    EXPECT_EQ(
        Linha(
            QStringLiteral(
                "select concat_ws('|', intSequencialId, bolFlagrante, intProcessoVECId,"
                " coalesce(dtaSentenca::text, 'NULL'), coalesce(dtaTransitoEmJulgado::text, 'NULL'),"
                " dtaInicioCumprimentoPena::date, strProcessoVEC, strPena, bolSexo, bolEstadoCivil)"
                " from tblProcessoVECAtestado where intProcessoVECAtestadoId = %1"
                " and intMunicipioComarcaId = 2101")
                .arg(novo)),
        QStringLiteral("3|S|96101|NULL|NULL|2020-01-10|57.1 - VEC (123)|"
                       "2 anos, 3 meses e 25 dias.|M|S"));
    // Ordered by key, that is, as they were typed. SOLTURA was posted without a date and reads
    // "-".
    EXPECT_EQ(
        Linha(
            QStringLiteral(
                "select string_agg(strTipoPrisao || ' ' || coalesce(dtaPrisao::date::text, '-'), ',' order by intProcessoVECAtestadoPrisaoId)"
                " from tblProcessoVECAtestadoPrisao"
                " where intProcessoVECAtestadoId = %1")
                .arg(novo)),
        QStringLiteral("PRISÃO EM FLAGRANTE 2020-01-10,SOLTURA -"));
    // The remission with the impossible date left no row behind, either when it was refused or
    // when the form was closed.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoVECAtestadoRemicao"
                                    " where intProcessoVECAtestadoId = %1")
                         .arg(novo)),
              0);
    // The central's list has taken in the new certificate by itself; the test never reopens it.
    ASSERT_EQ(f->sqlProcessoVECAtestado->RecordCount(), 3);

    // Printed: the imprisonment in its group, the remissions' group empty.
    std::optional<relatorio::Documento> doc;
    // Replacing MostrarRelatorio catches the report as a laid-out document, so its texts can be
    // read without a preview or a printer.
    f->MostrarRelatorio = [&](TFormRelatorioBasico& r) { doc = r.Gerar(); };
    Selecionar(f->sqlProcessoVECAtestado, novo);
    f->btnImprimirAtestado->click();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(Textos(*doc, QStringLiteral("tituloGrupo")),
              (QStringList{QStringLiteral("PRISÕES E SOLTURAS"), QStringLiteral("REMIÇÕES")}));
    EXPECT_EQ(Textos(*doc, QStringLiteral("c2")),
              (QStringList{QStringLiteral("PRISÃO EM FLAGRANTE"), QStringLiteral("SOLTURA")}));
    // Two rows in the group but a single date: SOLTURA has none and adds no item, so this list is
    // shorter than that of "c2".
    EXPECT_EQ(Textos(*doc, QStringLiteral("c3")), QStringList{QStringLiteral("10/01/2020")});
    EXPECT_EQ(Textos(*doc, QStringLiteral("strAcusado")),
              QStringList{QStringLiteral("JOSÉ APARECIDO NUNES")});
    EXPECT_EQ(Textos(*doc, QStringLiteral("bolFlagrante")),
              QStringList{QStringLiteral("[X] Flagrante")});
    EXPECT_EQ(Textos(*doc, QStringLiteral("sexo")), QStringList{QStringLiteral("Masculino")});
    EXPECT_EQ(Textos(*doc, QStringLiteral("strLocalData")).size(), 1);
    EXPECT_TRUE(TextosSeparados(*doc));
}

// The steps build on one another: the copy made first is the certificate whose deletion fails at
// the end, and 9700 is edited before it is deleted. Moving a step changes the numbers and counts
// the later ones expect.
TEST_F(AtestadosCentral, CopiarEditarImprimirEApagar) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Central(janela.get());

    // A copy of certificate 1 (9700): its texts, dates and parole date, saved
    // as number 3 without its imprisonments.
    Selecionar(f->sqlProcessoVECAtestado, 9700);
    int copia = 0;
    AoAbrirModal<TFormCadastrarProcessoVECAtestado>([&](TFormCadastrarProcessoVECAtestado* a) {
        EXPECT_EQ(a->Modo(), u'N');
        EXPECT_FALSE(a->pgAtestado->isTabVisible(a->pgAtestado->indexOf(a->tsPrisoes)));
        EXPECT_EQ(a->intProcessoVECId->DisplayValue(), QStringLiteral("57.1"));
        EXPECT_EQ(a->CampoDe(QStringLiteral("dtaLivramentoCondicional"))->text(),
                  QStringLiteral("01/03/2021"));
        EXPECT_EQ(a->CampoDe(QStringLiteral("strRegimePena"))->text(), QStringLiteral("FECHADO"));
        EXPECT_TRUE(a->bolFlagrante->isChecked());
        // No case has to be chosen here: the copy brought it from its source, so the save passes
        // at the first click.
        a->Salvar->click();
        copia = a->AtestadoId();
        // Saving a new certificate leaves the form open for its rows, so the test has to close it.
        a->done(0);
    });
    f->btnCopiarAtestado->click();
    ASSERT_GT(copia, 0);
    // A save that wrote over the source instead of adding a certificate would come back with 9700.
    ASSERT_NE(copia, 9700);
    // The last column counts the copy's imprisonments: 0, although the source has two.
    EXPECT_EQ(
        Linha(QStringLiteral("select concat_ws('|', intSequencialId, bolFlagrante,"
                             " dtaLivramentoCondicional::date, strRegimePena, strPena,"
                             " (select count(*) from tblProcessoVECAtestadoPrisao p"
                             "   where p.intProcessoVECAtestadoId = a.intProcessoVECAtestadoId))"
                             " from tblProcessoVECAtestado a where intProcessoVECAtestadoId = %1")
                  .arg(copia)),
        QStringLiteral("3|S|2021-03-01|FECHADO|2 anos, 3 meses e 25 dias.|0"));

    // Editing 9700: its rows shown, written again under its id and number.
    Selecionar(f->sqlProcessoVECAtestado, 9700);
    roteiro.Limpar();
    AoAbrirModal<TFormCadastrarProcessoVECAtestado>([&](TFormCadastrarProcessoVECAtestado* a) {
        EXPECT_EQ(a->Modo(), u'E');
        EXPECT_TRUE(a->pgAtestado->isTabVisible(a->pgAtestado->indexOf(a->tsPrisoes)));
        EXPECT_EQ(a->dbPrisao->Sql->RecordCount(), 2);
        EXPECT_EQ(a->dbRemicao->Sql->RecordCount(), 1);
        // A changed imprisonment keeps its key; the remission is deleted
        // after its question.
        ASSERT_TRUE(a->dbPrisao->Sql->Locate("intLinhaId", 9701));
        // Day first: "03062020" is stored as 2020-06-03 under key 9701, while row 9700 keeps its
        // 2020-01-10.
        Digitar(a->dbPrisao->Editor(QStringLiteral("dtaPrisao")), QStringLiteral("03062020"));
        EXPECT_TRUE(a->dbPrisao->Postar());
        roteiro.Responder(Resposta::Sim);
        a->dbRemicao->Apagar();
        EXPECT_EQ(a->dbRemicao->Sql->RecordCount(), 0);
        // Drops the question about the remission, so that the check after the form closes finds
        // just the message of the save.
        roteiro.Limpar();
        a->CampoDe(QStringLiteral("strRegimePena"))->setText(QStringLiteral("SEMIABERTO"));
        a->Salvar->click();
        // Saving an edit closes the form, unlike saving a new certificate. If it stays open, the
        // failure is noted and the form is ended by force, so that the test does not hang in it.
        if (a->isVisible()) {
            ADD_FAILURE() << "the edit did not close the form";
            a->done(0);
        }
    });
    f->btnEditarAtestado->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Atestado atualizado.")});
    // The edit changed the regime alone: number 1, the parole date and the flagrante mark are as
    // they were.
    EXPECT_EQ(
        Linha(QStringLiteral("select concat_ws('|', intSequencialId, strRegimePena,"
                             " dtaLivramentoCondicional::date, bolFlagrante)"
                             " from tblProcessoVECAtestado where intProcessoVECAtestadoId = 9700"
                             " and intMunicipioComarcaId = 2101")),
        QStringLiteral("1|SEMIABERTO|2021-03-01|S"));
    EXPECT_EQ(
        Linha(QStringLiteral("select string_agg(intProcessoVECAtestadoPrisaoId || ' '"
                             " || dtaPrisao::date, ',' order by intProcessoVECAtestadoPrisaoId)"
                             " from tblProcessoVECAtestadoPrisao"
                             " where intProcessoVECAtestadoId = 9700")),
        QStringLiteral("9700 2020-01-10,9701 2020-06-03"));

    // Certificate 2 (9701) has no rows: both groups print, empty.
    std::optional<relatorio::Documento> doc;
    f->MostrarRelatorio = [&](TFormRelatorioBasico& r) { doc = r.Gerar(); };
    Selecionar(f->sqlProcessoVECAtestado, 9701);
    f->btnImprimirAtestado->click();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(Textos(*doc, QStringLiteral("tituloGrupo")),
              (QStringList{QStringLiteral("PRISÕES E SOLTURAS"), QStringLiteral("REMIÇÕES")}));
    // The headings of the first column, one for each group, are printed even though no row follows
    // them.
    EXPECT_EQ(Textos(*doc, QStringLiteral("cabeca1")),
              (QStringList{QStringLiteral("Tipo de Prisão"), QStringLiteral("Data Inicial")}));
    EXPECT_EQ(Textos(*doc, QStringLiteral("bolFlagrante")),
              QStringList{QStringLiteral("[ ] Flagrante")});

    // Deleting 9700: No keeps it; Yes takes it with its rows.
    const auto restam = [this](int id) {
        return Linha(
            QStringLiteral("select concat_ws('|', (select count(*) from tblProcessoVECAtestado"
                           " where intProcessoVECAtestadoId = %1),"
                           " (select count(*) from tblProcessoVECAtestadoPrisao"
                           " where intProcessoVECAtestadoId = %1),"
                           " (select count(*) from tblProcessoVECAtestadoRemicao"
                           " where intProcessoVECAtestadoId = %1))")
                .arg(id));
    };
    Selecionar(f->sqlProcessoVECAtestado, 9700);
    roteiro.Limpar();
    roteiro.Responder(Resposta::Nao);
    f->btnApagarAtestado->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Excluir o atestado nº 1 ?")});
    // The last figure was 0 before the question was asked, since the edit above had deleted the
    // remission.
    EXPECT_EQ(restam(9700), QStringLiteral("1|2|0"));
    roteiro.Responder(Resposta::Sim);
    f->btnApagarAtestado->click();
    EXPECT_EQ(restam(9700), QStringLiteral("0|0|0"));
    // Certificate 9701 and the copy are left: two at the start, one copied, one deleted.
    EXPECT_EQ(f->sqlProcessoVECAtestado->RecordCount(), 2);

    // A deletion the database refuses changes nothing.
    ExecutarAdmin(
        QStringLiteral("create table tmpReferenciaAtestado (id integer, comarca integer,"
                       " foreign key (id, comarca) references tblProcessoVECAtestado);"
                       " insert into tmpReferenciaAtestado values (%1, 2101);"
                       " insert into tblProcessoVECAtestadoPrisao (intProcessoVECAtestadoId,"
                       " intMunicipioComarcaId, strTipoPrisao) values (%1, 2101, 'X')")
            .arg(copia));
    // The table just created refers to this certificate by a foreign key, so the database will not
    // let it go. The imprisonment added with it gives the certificate a row that a deletion undone
    // by halves would lose.
    Selecionar(f->sqlProcessoVECAtestado, copia);
    roteiro.Limpar();
    roteiro.Responder(Resposta::Sim);
    f->btnApagarAtestado->click();
    EXPECT_EQ(roteiro.Textos(), (QStringList{QStringLiteral("Excluir o atestado nº 3 ?"),
                                             QStringLiteral("Erro ao apagar atestado.")}));
    // The imprisonment is still there too, so what the deletion had done to the rows was undone
    // together with the rest.
    EXPECT_EQ(restam(copia), QStringLiteral("1|1|0"));
}

// Prints the single cover, adds a newer one by copying it, and prints both, to show that the
// report follows the selected row and not the latest cover of the case. The last part makes the
// printing itself fail.
TEST_F(AtestadosCentral, CapaImpressaMesmoAntiga) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Central(janela.get());
    std::optional<relatorio::Documento> doc;
    f->MostrarRelatorio = [&](TFormRelatorioBasico& r) { doc = r.Gerar(); };
    ASSERT_EQ(f->sqlProcessoVECCapa->RecordCount(), 1);
    f->btnImprimirCapa->click();
    ASSERT_TRUE(doc.has_value());
    // The body's five lines, each printed apart.
    const QStringList corpo = {QStringLiteral("Processo: 57.1 - VEC (123)"),
                               QStringLiteral("Vara de Origem: 1ª VARA CRIMINAL"),
                               QStringLiteral("Acusado: JOSÉ APARECIDO NUNES"),
                               QStringLiteral("Artigo: Art.157 § 2º"),
                               QStringLiteral("Pena: 2 ANO(S), 3 MÊS(ES), 25 DIA(S)")};
    EXPECT_EQ(Textos(*doc, QStringLiteral("corpo")), corpo);
    EXPECT_TRUE(TextosSeparados(*doc));
    EXPECT_EQ(doc->NumeroPaginas(), 1);
    EXPECT_EQ(Textos(*doc, QStringLiteral("ano")), QStringList{QStringLiteral("- 2020 -")});
    EXPECT_EQ(Textos(*doc, QStringLiteral("strCaixa")), QStringList{QStringLiteral("CX 10")});
    EXPECT_EQ(Textos(*doc, QStringLiteral("strAutuacao")),
              QStringList{QStringLiteral("Autuado em 15/01/2020")});
    EXPECT_EQ(Textos(*doc, QStringLiteral("strEndereco")),
              QStringList{Linha(QStringLiteral(
                  "select strEndereco from tblConfig where intMunicipioId = 2101"))});
    // Guards the comparison above, which two empty texts would also satisfy.
    EXPECT_FALSE(Textos(*doc, QStringLiteral("strEndereco")).value(0).isEmpty());

    // A newer cover of the case (a copy with another sentence): the older
    // one still prints its own data.
    AoAbrirModal<TFormCadastrarCapaProcessoVEC>([&](TFormCadastrarCapaProcessoVEC* c) {
        // The sentence is the one thing changed in the copy, so the fifth line of the body tells
        // the two covers apart.
        c->strPena->setPlainText(QStringLiteral("3 ANOS"));
        roteiro.Responder(Resposta::Nao);
        c->Salvar->click();
        if (c->isVisible()) c->done(0);
    });
    f->btnCopiarCapa->click();
    ASSERT_EQ(f->sqlProcessoVECCapa->RecordCount(), 2);
    // The newest cover comes first in the list: Last() lands on number 1, the original, and
    // First() on the copy.
    f->sqlProcessoVECCapa->Last();
    ASSERT_EQ(f->sqlProcessoVECCapa->FieldByName("intSequencialId").AsInteger(), 1);
    // Emptied so that the ASSERT after the click proves a new printing; the earlier document would
    // otherwise still be there.
    doc.reset();
    f->btnImprimirCapa->click();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(Textos(*doc, QStringLiteral("corpo")), corpo);
    f->sqlProcessoVECCapa->First();
    doc.reset();
    f->btnImprimirCapa->click();
    ASSERT_TRUE(doc.has_value());
    // Index 4 is the fifth line of the body, the sentence. value() gives an empty text when there
    // are fewer lines, so the check fails without reading past the end.
    EXPECT_EQ(Textos(*doc, QStringLiteral("corpo")).value(4), QStringLiteral("Pena: 3 ANOS"));

    // A printing that fails says so, for a cover and for a certificate.
    f->MostrarRelatorio = [](TFormRelatorioBasico&) {
        // Thrown inside the click, so each button has to catch it and turn it into its own
        // message; if it got out, the check on the messages would not be reached.
        throw relatorio::ErroRelatorio(QStringLiteral("A impressora recusou o documento."));
    };
    roteiro.Limpar();
    f->btnImprimirCapa->click();
    f->btnImprimirAtestado->click();
    EXPECT_EQ(roteiro.Textos(),
              (QStringList{QStringLiteral("Erro ao imprimir capa. Tente novamente."),
                           QStringLiteral("Erro ao imprimir atestado. Tente novamente.")}));
}

}  // namespace
