/*
 * Turns a case movement into an HTML document, previews it, posts it to the online journal and
 * records the journal's answer in the database. Showing the form loads the document types.
 * Choosing one builds the document from the case's class, parties and lawyers and picks up the
 * name and number that type asks for. Sending then relies on what that choice left in the form's
 * fields: the HTML, the plain party names and the type's name and number. Movimento supplies the
 * case, the court district and the text throughout, so it has to be filled before a type is
 * chosen.
 */
#include "movements/FormPrePublicacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/CursorEspera.h"
#include "platform/DiarioOnline.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The case's class and action.
const QString kSqlProcesso = QStringLiteral(
    "select p.intClasseCNJId, ta.strTipoAcao from tblProcesso p\n"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId");
// The class with its parent, both in capitals.
const QString kSqlDescricaoClasseCNJ = QStringLiteral(
    "select upper(coalesce(pai.strClasseCNJ, '')) || ' | ' || upper(c.strClasseCNJ)\n"
    "           as strClasseCNJDescricao\n"
    "  from tblClasseCNJ c\n"
    "  left join tblClasseCNJ pai on pai.intClasseCNJId = c.intClasseCNJPaiId\n"
    " where c.intClasseCNJId = :intClasseCNJId");
// The case's parties still in it, by side.
const QString kSqlPartes = QStringLiteral(
    "select tp.bolAtivoPassivo, pa.strParte from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "                  and pa.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " where pp.intProcessoId = :intprocessoid and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    " order by pp.intProcessoParteId");
// The lawyers of those parties, by their party's side.
const QString kSqlAdvogados = QStringLiteral(
    "select tp.bolAtivoPassivo, a.strAdvogado, a.strOAB from tblProcessoParte pp\n"
    "  join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = pp.intProcessoParteId\n"
    "  join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " where pp.intProcessoId = :intprocessoid and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    " order by ppa.intProcessoParteAdvogadoId");
// The journal's answer; the time of sending is the server's.
const QString kSqlGravarPublicacao = QStringLiteral(
    "insert into tblPublicacao (intMunicipioComarcaId, intmovimentocnjid, intdiarioonlineid,\n"
    "    strtipodocumento, strnome, strnumero, strdocumento, strstatusenvio, intprocessodocumentoid)\n"
    "values (:intMunicipioComarcaId, :intmovimentocnjid, :intdiarioonlineid, :strtipodocumento,\n"
    "    :strnome, :strnumero, :strdocumento, 'Enviado', null)");

// Doubles as the idle marker: MostrarAguarde hides the panel when it is given exactly this text.
const QString kAguarde = QStringLiteral("Aguarde...");

// Each text followed by " e ", without the last two characters: "A e B ".
QString Juntar(const QStringList& textos) {
    // An empty list gives an empty string, as chop has nothing to cut; a single "A" becomes "A "
    // with its trailing space. The size tests on the lawyers' texts in MontarDocumentoHtml count
    // that space.
    QString junto;
    for (const QString& t : textos) junto += t + QStringLiteral(" e ");
    junto.chop(2);
    return junto;
}

// A document type may carry one of these labels in place of a value. PublicarNoDiario uses this
// test to know when to put the case's own number there.
bool RotuloDeNumero(const QString& rotulo) {
    return rotulo == QStringLiteral("Número do Processo") || rotulo == QStringLiteral("Número");
}

}  // namespace

TFormPrePublicacao::TFormPrePublicacao(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormPrePublicacao"));
    setWindowTitle(QStringLiteral("Envio de documento para publicação"));
    Titulo->setText(QStringLiteral("Envio de documento para publicação"));
    resize(760, 560);
    auto* grade = new QGridLayout(AreaCliente);
    cbTipoDocumento = new QComboBox(AreaCliente);
    cbTipoDocumento->setObjectName(QStringLiteral("cbTipoDocumento"));
    cbTipoDocumento->setToolTip(QStringLiteral("Informe o tipo do documento"));
    cbTipoDocumento->setMinimumWidth(320);
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblTipoDocumento"), QStringLiteral("Tipo Documento:")),
        0, 0);
    grade->addWidget(cbTipoDocumento, 0, 1, 1, 3);
    // Never shown: it is the lookup table behind the combo, one row per type, which
    // SelecionarTipoMateria searches by the id in column 0 to read columns 2 and 3. Changing the
    // column order breaks that lookup.
    lvTiposMateria = new QTreeWidget(AreaCliente);
    lvTiposMateria->setObjectName(QStringLiteral("lvTiposMateria"));
    lvTiposMateria->setHeaderLabels({QStringLiteral("id"), QStringLiteral("descricao"),
                                     QStringLiteral("nome"), QStringLiteral("numero")});
    lvTiposMateria->hide();
    Navegador = new QTextBrowser(AreaCliente);
    Navegador->setObjectName(QStringLiteral("Navegador"));
    // A click on a link must not make the browser navigate away and replace the preview.
    Navegador->setOpenLinks(false);
    grade->addWidget(Navegador, 1, 0, 1, 4);
    pnlAguarde = Rotulo(AreaCliente, QStringLiteral("pnlAguarde"), kAguarde);
    pnlAguarde->setAlignment(Qt::AlignCenter);
    pnlAguarde->hide();
    grade->addWidget(pnlAguarde, 2, 0, 1, 4);
    btnEnviar = new QPushButton(QStringLiteral("Enviar"), AreaCliente);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setToolTip(QStringLiteral("Enviar documento para publicação"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), AreaCliente);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setToolTip(QStringLiteral("Cancelar publicação"));
    grade->addWidget(btnEnviar, 3, 2);
    grade->addWidget(btnCancelar, 3, 3);
    // The preview's row and the combo's column take the extra space when the form grows.
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(1, 1);

    // The activated signal comes only from the user's choice. Filling, clearing or resetting the
    // combo in code therefore does not build a document.
    connect(cbTipoDocumento, &QComboBox::activated, this, [this] { cbTipoDocumentoChange(); });
    connect(btnEnviar, &QPushButton::clicked, this, [this] { btnEnviarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Close(); });
}

// The types are read again at each show, so an earlier choice in the combo does not survive
// reopening the form.
void TFormPrePublicacao::FormShow() {
    TFormModelo::FormShow();
    CarregarXml();
    Enviando = false;
}

// Fills the combo and the hidden table together. The blank first item shifts the combo by one
// against the table (combo item 1 is table row 0), which is why the two are matched by id and not
// by position. A failure is reported here and leaves the form open with at least the blank item.
void TFormPrePublicacao::CarregarXml() {
    cbTipoDocumento->clear();
    lvTiposMateria->clear();
    // The empty first item: no type chosen.
    cbTipoDocumento->addItem(QString(), QString());
    try {
        diario::ClienteDiario cliente(Sessao().HostDiarioOnline);
        cliente.TempoLimiteMs = TempoLimiteMs;
        for (const diario::TipoMateria& tipo : cliente.CarregarTipos()) {
            new QTreeWidgetItem(lvTiposMateria, {tipo.id, tipo.descricao, tipo.nome, tipo.numero});
            cbTipoDocumento->addItem(tipo.descricao, tipo.id);
        }
    } catch (const std::exception&) {
        // The peer's reason is no text for a clerk; the list keeps what it read.
        MensagemErro(QStringLiteral("Erro ao carregar tipos de documentos"));
    }
}

// Copies the chosen type's name and number from the hidden table into the fields PublicarNoDiario
// reads. When no row has the id, both fields keep their previous values. Choosing a type again
// also restores the raw label in NomeMateria, which a send may have replaced with the case's data.
void TFormPrePublicacao::SelecionarTipoMateria() {
    const QString id = cbTipoDocumento->currentData().toString();
    for (int i = 0; i < lvTiposMateria->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* linha = lvTiposMateria->topLevelItem(i);
        if (linha->text(0) == id) {
            NomeMateria = linha->text(2);
            NumeroMateria = linha->text(3);
            return;
        }
    }
}

void TFormPrePublicacao::cbTipoDocumentoChange() {
    try {
        // The blank item builds no document. MontarDocumentoHtml reports its own errors, so the
        // catch below serves the preview and the selection.
        if (!cbTipoDocumento->currentText().isEmpty()) {
            MontarDocumentoHtml(Movimento.ProcessoId);
            CarregarVisualizacao(DocumentoHtml);
        }
        SelecionarTipoMateria();
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao montar documento"));
    }
}

// Gives "PARENT | CLASS" for the case in Movimento, reading the class id first and its description
// second.
QString TFormPrePublicacao::DescricaoClasseCNJ() {
    TSessao& sessao = Sessao();
    Query processo(sessao.Conexao, kSqlProcesso);
    processo.ParamByName("intProcessoId") = Movimento.ProcessoId;
    processo.ParamByName("intMunicipioComarcaId") = Movimento.ComarcaId;
    processo.Open();
    Query classe(sessao.Conexao, kSqlDescricaoClasseCNJ);
    classe.ParamByName("intClasseCNJId") = processo.FieldByName("intClasseCNJId").AsInteger();
    classe.Open();
    QString descricao = classe.FieldByName("strClasseCNJDescricao").AsString();
    // No parent, or a one-letter one: the leading character goes.
    const qsizetype barra = descricao.indexOf(QStringLiteral(" |"));
    // With no parent, " | X" has the bar text at 0 and becomes "| X"; with parent "A", "A | X" has
    // it at 1 and becomes " | X". A longer parent leaves the text whole, and so does an empty
    // description, where the search gives -1.
    if (barra == 0 || barra == 1) descricao.remove(0, 1);
    return descricao;
}

// Collects the action, the parties and their lawyers, then writes the document line by line into
// DocumentoHtml. The party names are kept in two forms: plain for the journal's name field,
// escaped for the HTML.
void TFormPrePublicacao::MontarDocumentoHtml(int processoId) {
    try {
        TSessao& sessao = Sessao();
        // Cases with the national structure show the class description as their action; the others
        // show the text of their action type.
        if (Movimento.TemEstruturaCnj) {
            Acao = DescricaoClasseCNJ();
        } else {
            Query processo(sessao.Conexao, kSqlProcesso);
            processo.ParamByName("intProcessoId") = processoId;
            processo.ParamByName("intMunicipioComarcaId") = Movimento.ComarcaId;
            processo.Open();
            Acao = processo.FieldByName("strTipoAcao").AsString();
        }
        QStringList autores, reus, advogadosAutores, advogadosReus;
        Query partes(sessao.Conexao, kSqlPartes);
        partes.ParamByName("intprocessoid") = processoId;
        partes.ParamByName("intMunicipioComarcaId") = Movimento.ComarcaId;
        partes.Open();
        for (partes.First(); !partes.Eof(); partes.Next()) {
            // Only side "P" goes to the defendants; anything else, including a party whose
            // participation type has no row, is listed with the authors.
            const QString nome = partes.FieldByName("strparte").AsString();
            (partes.FieldByName("bolAtivoPassivo").AsString() == QStringLiteral("P") ? reus
                                                                                     : autores)
                .append(nome);
        }
        // These must be joined before the names are escaped below, since PublicarNoDiario sends
        // them as plain text; a name with an ampersand would otherwise reach the journal as an
        // HTML entity.
        autoresTexto_ = Juntar(autores);
        reusTexto_ = Juntar(reus);
        // Escapes the names in place, so the second joining further down yields the HTML form.
        for (QStringList* lado : {&autores, &reus})
            for (QString& nome : *lado) nome = nome.toHtmlEscaped();
        // The query gives one row per link between party and lawyer, so a lawyer acting for two
        // parties of a side appears twice.
        Query advogados(sessao.Conexao, kSqlAdvogados);
        advogados.ParamByName("intprocessoid") = processoId;
        advogados.ParamByName("intMunicipioComarcaId") = Movimento.ComarcaId;
        advogados.Open();
        for (advogados.First(); !advogados.Eof(); advogados.Next()) {
            const QString advogado =
                (advogados.FieldByName("stradvogado").AsString() + QStringLiteral(" ( OAB ") +
                 advogados.FieldByName("strOAB").AsString() + QStringLiteral(" )"))
                    .toHtmlEscaped();
            (advogados.FieldByName("bolAtivoPassivo").AsString() == QStringLiteral("P")
                 ? advogadosReus
                 : advogadosAutores)
                .append(advogado);
        }
        Autores = Juntar(autores);
        Reus = Juntar(reus);
        AdvogadosAutores = Juntar(advogadosAutores);
        AdvogadosReus = Juntar(advogadosReus);

        // Inserts the text as it is: whatever is passed must already be escaped.
        const auto negrito = [](const QString& texto) {
            return QStringLiteral(" \t<div><strong>") + texto + QStringLiteral("</strong></div> ");
        };
        QStringList linhas = {
            QStringLiteral(" "),
            QStringLiteral(" <div style=\"text-align: justify;\"> "),
            QStringLiteral(" <br>"),
            negrito(QStringLiteral("Processo nº ") + Movimento.NumeroUnico.toHtmlEscaped()),
            negrito(QStringLiteral("Ação: ") + Acao.toHtmlEscaped()),
            negrito(QStringLiteral("Autor: ") + Autores),
        };
        // The fixed part " ( OAB " plus " )" is 9 characters, and Juntar leaves one space more, so
        // a single lawyer with blank name and number measures exactly 10 and gets no line. One
        // character of name or number is enough to pass.
        if (AdvogadosAutores.size() > 10)
            linhas.append(negrito(QStringLiteral("Advogados: ") + AdvogadosAutores));
        linhas.append(negrito(QStringLiteral("Réus: ") + Reus + QStringLiteral(" ")));
        if (AdvogadosReus.size() > 10)
            linhas.append(negrito(QStringLiteral("Advogados: ") + AdvogadosReus));
        linhas.append(QStringLiteral(" \t<div><strong> </strong></div><br> "));
        linhas.append(QStringLiteral(" "));
        linhas.append(QStringLiteral(" \t<div>") + Movimento.TextoMovimento.toHtmlEscaped() +
                      QStringLiteral("</div> <br>"));
        linhas.append(QStringLiteral(" "));
        linhas.append(QStringLiteral(" </div> "));
        // The old document is replaced only after every query has succeeded.
        DocumentoHtml.clear();
        for (const QString& linha : linhas) DocumentoHtml += linha + QStringLiteral("\r\n");
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao gerar documento HTML"));
    }
}

// Display only: what is sent is DocumentoHtml, not the browser's content.
void TFormPrePublicacao::CarregarVisualizacao(const QString& html) {
    Navegador->setHtml(html);
}

// Any text other than kAguarde shows the panel; kAguarde hides it. Each way out of a send has to
// pass kAguarde, or the notice stays on screen.
void TFormPrePublicacao::MostrarAguarde(const QString& texto) {
    pnlAguarde->setText(texto);
    pnlAguarde->setVisible(texto != kAguarde);
}

// Posts the document and then records it, in that order because the row carries the id the journal
// returns. True means both steps succeeded. False comes after a message to the user, and may also
// mean that the journal accepted the text but the row was not written.
bool TFormPrePublicacao::PublicarNoDiario(int movimentoId, int processoId) {
    Q_UNUSED(processoId);
    // A type is asked for only where the form offers the choice.
    if (cbTipoDocumento->isVisibleTo(this) &&
        (cbTipoDocumento->currentData().toString().isEmpty() ||
         cbTipoDocumento->currentText().isEmpty())) {
        // The condition uses isVisibleTo, which tells whether the combo itself was hidden,
        // regardless of whether the form is on screen at the moment.
        ShowMessage(QStringLiteral("É necessário preencher o tipo de documento para publicação."));
        cbTipoDocumento->setFocus();
        return false;
    }
    TSessao& sessao = Sessao();
    // The test server's journal does not know the shared administrative
    // login: that post goes out under the test registration; the session
    // keeps its own login.
    QString matricula = sessao.Login;
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    // The test for an empty setting keeps an unconfigured login from matching a session whose
    // login is blank.
    if (sessao.EmServidorTeste && !instalacao.LoginAdministrativoDiario.isEmpty() &&
        sessao.Login == instalacao.LoginAdministrativoDiario)
        matricula = instalacao.MatriculaTesteDiario;

    diario::Materia materia;
    materia.matricula = matricula;
    materia.tipodocumento = cbTipoDocumento->currentData().toString();
    materia.strnumero = RotuloDeNumero(NumeroMateria) ? Movimento.NumeroUnico : NumeroMateria;
    // The replacement is made in the field itself, because the insert below stores NomeMateria
    // too. On a second attempt it no longer matches a label and goes out unchanged.
    if (RotuloDeNumero(NomeMateria)) NomeMateria = Movimento.Processo;
    // Joins both sides in plain text and cuts at 250 characters. Authors "A " and defendants "B "
    // give "A  e B ", with the two spaces left by Juntar.
    if (NomeMateria == QStringLiteral("Nome da Parte") ||
        NomeMateria == QStringLiteral("Nome das Partes"))
        NomeMateria = (autoresTexto_ + QStringLiteral(" e ") + reusTexto_).left(250);
    materia.strnome = NomeMateria == QStringLiteral("Data") ? Movimento.DataMovimento : NomeMateria;
    // Names the session's own login even when matricula was replaced above, so the note still
    // shows who sent it.
    materia.observacao = QStringLiteral(" Usuario: ") + sessao.Login +
                         QStringLiteral(" - Setor: ") + sessao.NomeSetor +
                         QStringLiteral(" - Munic. ") + QString::number(sessao.ComarcaId);
    materia.codigoHtml = DocumentoHtml;

    MostrarAguarde(QStringLiteral("Aguarde, Publicando no diário..."));
    try {
        diario::ClienteDiario cliente(sessao.HostDiarioOnline);
        cliente.TempoLimiteMs = TempoLimiteMs;
        const diario::RetornoDiario retorno = cliente.EnviarMateria(materia);
        MensagemDiario = retorno.mensagem;
        IdDiario = retorno.id;
    } catch (const std::exception&) {
        // The notice is hidden before the message, so it does not stay behind the error.
        MostrarAguarde(kAguarde);
        MensagemErro(QStringLiteral("Erro ao enviar publicação"));
        return false;
    }
    MostrarAguarde(kAguarde);
    // A blank message only warns; whether the publication is recorded depends on the id checked
    // next.
    if (MensagemDiario.trimmed().isEmpty())
        MensagemErro(
            QStringLiteral("Não foi possível publicar no diário. Favor publicar manualmente."));

    bool numero = false;
    // Text that is not a number leaves numero false and id 0. "57" passes, while "0", "-1" and
    // "abc" end here without a row.
    const int id = IdDiario.toInt(&numero);
    if (!numero || id <= 0) {
        MensagemErro(QStringLiteral("Erro ao gravar publicação"));
        return false;
    }
    try {
        Query gravar(sessao.Conexao, kSqlGravarPublicacao);
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        gravar.ParamByName("intmovimentocnjid") = movimentoId;
        gravar.ParamByName("intdiarioonlineid") = id;
        // The type's visible description is stored, not its id. It has to be read before the combo
        // is reset at the end.
        gravar.ParamByName("strtipodocumento") = cbTipoDocumento->currentText();
        gravar.ParamByName("strnome") = NomeMateria;
        gravar.ParamByName("strnumero") = Movimento.NumeroUnico;
        gravar.ParamByName("strdocumento") = DocumentoHtml;
        gravar.ExecSQL();
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao gravar publicação"));
        return false;
    }
    // Index -1 selects nothing, not even the blank item, so the check at the top refuses another
    // send until a type is chosen again.
    cbTipoDocumento->setCurrentIndex(-1);
    return true;
}

// Enviando is true exactly while the send runs and must be cleared on both ways out. The catch
// covers what PublicarNoDiario does not handle itself, such as an error while reading the
// installation's settings.
void TFormPrePublicacao::btnEnviarClick() {
    Enviando = true;
    bool publicado = false;
    try {
        // Lives only inside the try block, so it is gone before the messages that follow here.
        CursorEspera espera;
        publicado = PublicarNoDiario(Movimento.MovimentoId, Movimento.ProcessoId);
    } catch (const std::exception&) {
        Enviando = false;
        MensagemErro(QStringLiteral("Erro ao publicar no diário."));
        return;
    }
    Enviando = false;
    // PublicarNoDiario has already told the user why; the form stays open for another attempt.
    if (!publicado) return;
    ShowMessage(QStringLiteral("Publicação realizada\r") + MensagemDiario);
    Close();
}
