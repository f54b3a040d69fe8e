#include "platform/EditorTextoRico.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

EditorTextoRico::EditorTextoRico(QWidget* pai, const QString& nome) : QWidget(pai) {
    setObjectName(nome + QStringLiteral("Painel"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    auto* barra = new QWidget(this);
    barra->setObjectName(nome + QStringLiteral("Barra"));
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(1);
    coluna->addWidget(barra);
    texto_ = new QTextEdit(this);
    texto_->setObjectName(nome);
    texto_->setAcceptRichText(true);
    coluna->addWidget(texto_, 1);

    fonte_ = new QFontComboBox(barra);
    fonte_->setObjectName(QStringLiteral("cbxFonte"));
    fonte_->setMaximumWidth(160);
    tamanho_ = new QComboBox(barra);
    tamanho_->setObjectName(QStringLiteral("cbxTamanhoFonte"));
    tamanho_->setEditable(true);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        tamanho_->addItem(QString::number(t));
    tamanho_->setCurrentText(QStringLiteral("12"));
    linha->addWidget(fonte_);
    linha->addWidget(tamanho_);
    connect(fonte_, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& f) { texto_->setFontFamily(f.family()); });
    connect(tamanho_, &QComboBox::textActivated, this, [this](const QString& t) {
        if (t.toDouble() > 0) texto_->setFontPointSize(t.toDouble());
    });

    auto alternar = [&](const QString& nomeBotao, const QString& rotulo, const QString& dica,
                        auto aplicar) {
        QToolButton* b = Botao(nomeBotao, rotulo, dica);
        b->setCheckable(true);
        connect(b, &QToolButton::toggled, this, aplicar);
        linha->addWidget(b);
        return b;
    };
    QToolButton* negrito = alternar(
        QStringLiteral("btnNegrito"), QStringLiteral("N"), QStringLiteral("Negrito"),
        [this](bool ligado) { texto_->setFontWeight(ligado ? QFont::Bold : QFont::Normal); });
    QToolButton* italico =
        alternar(QStringLiteral("btnItalico"), QStringLiteral("I"), QStringLiteral("Itálico"),
                 [this](bool ligado) { texto_->setFontItalic(ligado); });
    QToolButton* sublinhado =
        alternar(QStringLiteral("btnSublinhado"), QStringLiteral("S"), QStringLiteral("Sublinhado"),
                 [this](bool ligado) { texto_->setFontUnderline(ligado); });
    connect(texto_, &QTextEdit::currentCharFormatChanged, this, [=](const QTextCharFormat& f) {
        const QSignalBlocker b1(negrito), b2(italico), b3(sublinhado);
        negrito->setChecked(f.fontWeight() >= QFont::Bold);
        italico->setChecked(f.fontItalic());
        sublinhado->setChecked(f.fontUnderline());
    });
    QToolButton* cor =
        Botao(QStringLiteral("btnCorFonte"), QStringLiteral("Cor"), QStringLiteral("Cor da fonte"));
    connect(cor, &QToolButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(texto_->textColor(), this);
        if (c.isValid()) texto_->setTextColor(c);
    });
    linha->addWidget(cor);

    const struct {
        const char* nome;
        const char* rotulo;
        const char* dica;
        Qt::Alignment alinhamento;
    } alinhamentos[] = {{"btnEsquerda", "Esq.", "Alinhar à esquerda", Qt::AlignLeft},
                        {"btnCentro", "Centro", "Centralizar", Qt::AlignHCenter},
                        {"btnDireita", "Dir.", "Alinhar à direita", Qt::AlignRight},
                        {"btnJustificar", "Just.", "Justificar", Qt::AlignJustify}};
    for (const auto& a : alinhamentos) {
        QToolButton* b = Botao(QString::fromLatin1(a.nome), QString::fromUtf8(a.rotulo),
                               QString::fromUtf8(a.dica));
        const Qt::Alignment alinhamento = a.alinhamento;
        connect(b, &QToolButton::clicked, this,
                [this, alinhamento] { texto_->setAlignment(alinhamento); });
        linha->addWidget(b);
    }
    const struct {
        const char* nome;
        const char* rotulo;
        QTextListFormat::Style estilo;
    } listas[] = {{"btnMarcadores", "•", QTextListFormat::ListDisc},
                  {"btnNumeracao", "1.", QTextListFormat::ListDecimal}};
    for (const auto& l : listas) {
        QToolButton* b = Botao(QString::fromLatin1(l.nome), QString::fromUtf8(l.rotulo),
                               QStringLiteral("Lista"));
        const QTextListFormat::Style estilo = l.estilo;
        connect(b, &QToolButton::clicked, this,
                [this, estilo] { texto_->textCursor().createList(estilo); });
        linha->addWidget(b);
    }
    const struct {
        const char* nome;
        const char* rotulo;
        void (QTextEdit::*acao)();
    } acoes[] = {{"btnDesfazer", "Desfazer", &QTextEdit::undo},
                 {"btnRefazer", "Refazer", &QTextEdit::redo},
                 {"btnRecortar", "Recortar", &QTextEdit::cut},
                 {"btnCopiar", "Copiar", &QTextEdit::copy},
                 {"btnColar", "Colar", &QTextEdit::paste}};
    for (const auto& a : acoes) {
        QToolButton* b = Botao(QString::fromLatin1(a.nome), QString::fromUtf8(a.rotulo),
                               QString::fromUtf8(a.rotulo));
        connect(b, &QToolButton::clicked, texto_, a.acao);
        linha->addWidget(b);
    }
    QToolButton* mais =
        Botao(QStringLiteral("btnZoomMais"), QStringLiteral("+"), QStringLiteral("Zoom +"));
    QToolButton* menos =
        Botao(QStringLiteral("btnZoomMenos"), QStringLiteral("-"), QStringLiteral("Zoom -"));
    connect(mais, &QToolButton::clicked, texto_, [this] { texto_->zoomIn(1); });
    connect(menos, &QToolButton::clicked, texto_, [this] { texto_->zoomOut(1); });
    linha->addWidget(mais);
    linha->addWidget(menos);

    BotaoA4 = Botao(QStringLiteral("btnA4"), QStringLiteral("A4"), QStringLiteral("Página A4"));
    BotaoCarta =
        Botao(QStringLiteral("btnCa"), QStringLiteral("Ca"), QStringLiteral("Página carta"));
    BotaoCabecalhos = Botao(QStringLiteral("btnCR"), QStringLiteral("C / R"),
                            QStringLiteral("Cabeçalhos e rodapés"));
    connect(BotaoA4, &QToolButton::clicked, this,
            [this] { DefinirPagina(ConfiguracaoPagina::A4()); });
    connect(BotaoCarta, &QToolButton::clicked, this,
            [this] { DefinirPagina(ConfiguracaoPagina::Carta()); });
    connect(BotaoCabecalhos, &QToolButton::clicked, this, &EditorTextoRico::EditarCabecalhos);
    linha->addWidget(BotaoA4);
    linha->addWidget(BotaoCarta);
    linha->addWidget(BotaoCabecalhos);
    linha->addStretch(1);

    connect(texto_->document(), &QTextDocument::contentsChanged, this, &EditorTextoRico::Alterado);
}

QToolButton* EditorTextoRico::Botao(const QString& nome, const QString& texto,
                                    const QString& dica) {
    auto* b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void EditorTextoRico::Carregar(const QString& guardado) {
    const DocumentoRico doc = DocumentoRico::Carregar(guardado);
    pagina_ = doc.pagina;
    cabecalhos_ = doc.cabecalhos;
    {
        const QSignalBlocker bloqueio(texto_->document());
        texto_->setHtml(doc.corpoHtml);
    }
    texto_->document()->clearUndoRedoStacks();
    SetModificado(false);
    emit Alterado();
}

DocumentoRico EditorTextoRico::Documento() const {
    DocumentoRico doc;
    doc.corpoHtml = texto_->toPlainText().isEmpty() ? QString() : texto_->toHtml();
    doc.pagina = pagina_;
    doc.cabecalhos = cabecalhos_;
    return doc;
}

QString EditorTextoRico::Guardar() const {
    return Documento().Salvar();
}
QString EditorTextoRico::TextoPlano() const {
    return texto_->toPlainText();
}
bool EditorTextoRico::Modificado() const {
    return texto_->document()->isModified();
}
void EditorTextoRico::SetModificado(bool modificado) {
    texto_->document()->setModified(modificado);
}

void EditorTextoRico::Limpar() {
    Carregar(QString());
    pagina_ = ConfiguracaoPagina::A4();
}

void EditorTextoRico::DefinirPagina(const ConfiguracaoPagina& pagina, bool avisar) {
    pagina_ = pagina;
    if (avisar) {
        SetModificado(true);
        emit PaginaAlterada();
    }
}

void EditorTextoRico::DefinirCabecalhos(const QList<CabecalhoRodape>& cabecalhos) {
    cabecalhos_ = cabecalhos;
    SetModificado(true);
    emit PaginaAlterada();
}

void EditorTextoRico::InserirNoCursor(const QString& texto) {
    texto_->textCursor().insertText(texto);
    texto_->setFocus();
}

// The header and footer manager: one text per range and kind; an empty text
// removes it.
void EditorTextoRico::EditarCabecalhos() {
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("FormCabecalhosRodapes"));
    dialogo.setWindowTitle(QStringLiteral("Cabeçalhos e Rodapés"));
    dialogo.resize(560, 360);
    auto* forma = new QFormLayout(&dialogo);
    auto* faixa = new QComboBox(&dialogo);
    faixa->setObjectName(QStringLiteral("cbxFaixa"));
    for (FaixaPaginas f :
         {FaixaPaginas::Todas, FaixaPaginas::Impares, FaixaPaginas::Pares, FaixaPaginas::Primeira,
          FaixaPaginas::Ultima, FaixaPaginas::NemPrimeiraNemUltima, FaixaPaginas::NaoNaUltima})
        faixa->addItem(NomeFaixa(f), int(f));
    auto* cabecalho = new QRadioButton(QStringLiteral("Cabeçalho"), &dialogo);
    auto* rodape = new QRadioButton(QStringLiteral("Rodapé"), &dialogo);
    cabecalho->setChecked(true);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(cabecalho);
    tipo->addWidget(rodape);
    auto* texto = new QTextEdit(&dialogo);
    texto->setObjectName(QStringLiteral("txtCabecalho"));
    forma->addRow(QStringLiteral("Páginas:"), faixa);
    forma->addRow(QStringLiteral("Tipo:"), tipo);
    forma->addRow(texto);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    forma->addRow(botoes);
    QList<CabecalhoRodape> lista = cabecalhos_;
    auto atual = [&]() -> CabecalhoRodape {
        return {FaixaPaginas(faixa->currentData().toInt()), rodape->isChecked(), {}};
    };
    auto mostrar = [&] {
        const CabecalhoRodape chave = atual();
        texto->clear();
        for (const CabecalhoRodape& c : lista)
            if (c.faixa == chave.faixa && c.rodape == chave.rodape) texto->setHtml(c.html);
    };
    auto guardar = [&] {
        const CabecalhoRodape chave = atual();
        lista.removeIf([&](const CabecalhoRodape& c) {
            return c.faixa == chave.faixa && c.rodape == chave.rodape;
        });
        if (!texto->toPlainText().trimmed().isEmpty())
            lista << CabecalhoRodape{chave.faixa, chave.rodape, texto->toHtml()};
    };
    // The text shown belongs to the range and kind chosen before the change.
    CabecalhoRodape anterior = atual();
    auto trocar = [&] {
        const CabecalhoRodape nova = atual();
        const QSignalBlocker b1(faixa), b2(cabecalho), b3(rodape);
        faixa->setCurrentIndex(faixa->findData(int(anterior.faixa)));
        (anterior.rodape ? rodape : cabecalho)->setChecked(true);
        guardar();
        faixa->setCurrentIndex(faixa->findData(int(nova.faixa)));
        (nova.rodape ? rodape : cabecalho)->setChecked(true);
        anterior = nova;
        mostrar();
    };
    connect(faixa, &QComboBox::currentIndexChanged, &dialogo, trocar);
    connect(rodape, &QRadioButton::toggled, &dialogo, trocar);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    mostrar();
    if (dialogo.exec() != QDialog::Accepted) return;
    guardar();
    DefinirCabecalhos(lista);
}
