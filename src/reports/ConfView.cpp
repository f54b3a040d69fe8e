/*
 * Fills a two-column grid with the properties of the selected report object and writes edits back
 * to it. PreencherLinhas turns the object into named rows, PreencherTabela draws them as text,
 * combos or a font button, and Aplicar takes a row's name and new text back to the matching
 * member. The row names tie both directions together, so a name or option changed in one must
 * change in the other. An accepted edit marks the report modified, notifies its generator and then
 * AoEditar; after an edit, accepted or refused, the rows are rebuilt from the object.
 */
#include "reports/ConfView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

#include "platform/Mensagens.h"
#include "reports/EscolhaFonte.h"
#include "reports/GeradorRelatorio.h"

namespace {

// These words are both shown and compared when an edit comes back, so display and parsing have to
// share them.
const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");
const QStringList kSimNao = {kNao, kSim};
// Indexed by the number of TGBand::Tipo, so the order has to follow that enumeration.
const QStringList kTiposBanda = {QStringLiteral("Principal"), QStringLiteral("Grupo/Cabeçalho"),
                                 QStringLiteral("Grupo/Rodapé")};
// The position in this list is cast to ResumoGerador when a function is picked, and the field's
// current summary indexes it for display. Reordering the words would change what a pick means.
const QStringList kFuncoes = {QStringLiteral("Normal"), QStringLiteral("Contador"),
                              QStringLiteral("Soma"), QStringLiteral("Média")};
// A pick is stored by casting its position to TGFilterLike::Posicao: "Contem" is at 1 and becomes
// Posicao(1). The order must match the enumeration.
const QStringList kPosicoes = {QStringLiteral("IniciaEm"), QStringLiteral("Contem"),
                               QStringLiteral("TerminaEm")};

QString SimNao(bool sim) {
    return sim ? kSim : kNao;
}

// Any other text, the empty one included, counts as no.
bool Verdadeiro(const QString& texto) {
    return texto == kSim || texto == QLatin1String("Verdadeiro");
}

// A whole number within what a stored report can hold (it is reopened only
// when every position and size lies there).
bool Inteiro(const QString& texto, int& valor, int minimo) {
    // At most nine digits are let through, so the largest match, 999999999, fits an int and toInt
    // cannot overflow. Spaces around the number are accepted and trimmed: " 40 " gives 40, while
    // "12.5" or an empty text is refused.
    static const QRegularExpression forma(QStringLiteral("^\\s*-?[0-9]{1,9}\\s*$"));
    if (!forma.match(texto).hasMatch()) {
        MensagemErro(QStringLiteral("Informe um número inteiro."));
        return false;
    }
    const int n = texto.trimmed().toInt();
    // Both ends are allowed. `valor` is written only after this test, so a refused text leaves the
    // caller's number alone.
    if (n < minimo || n > kMaximoPixelsGerador) {
        MensagemErro(QStringLiteral("Informe um número entre %1 e %2.")
                         .arg(minimo)
                         .arg(kMaximoPixelsGerador));
        return false;
    }
    valor = n;
    return true;
}

// A fixed value the filter's column cannot take would make the stored report
// refused when it is opened again: refused now, with the reason.
bool ValorServe(const TGFilter& filtro, const TGField& campo, const QString& valor,
                bool fimDoDia = false) {
    // These two kinds are accepted whatever the column is; no conversion of the value is tried for
    // them.
    if (dynamic_cast<const TGFilterLike*>(&filtro) ||
        dynamic_cast<const TGFilterNullable*>(&filtro))
        return true;
    // A value asked for when the report runs, or one not filled in yet, gives nothing to judge
    // now.
    if (filtro.perguntado || valor.isEmpty()) return true;
    try {
        // The converted value is thrown away; the call serves only to see whether the conversion
        // raises ErroGerador.
        ValorGerador(campo, valor, fimDoDia);
    } catch (const ErroGerador& e) {
        MensagemErro(e.Mensagem());
        return false;
    }
    return true;
}

// Tests a filter's stored values against a column that may not be its own yet, so that a change of
// column can be refused beforehand. A between filter has its second value tested too, as the end
// of a day.
bool ValoresServem(const TGFilter& filtro, const TGField& campo) {
    if (!ValorServe(filtro, campo, filtro.valor)) return false;
    auto* b = dynamic_cast<const TGFilterBetween*>(&filtro);
    return !b || ValorServe(filtro, campo, b->valor2, true);
}

// Bold and italic together give "[ Negrito, Itálico ]"; with neither, only the brackets and their
// spaces remain.
QString Estilo(const FonteGerador& f) {
    QStringList palavras;
    if (f.negrito) palavras << QStringLiteral("Negrito");
    if (f.italico) palavras << QStringLiteral("Itálico");
    return QStringLiteral("[ ") + palavras.join(QStringLiteral(", ")) + QStringLiteral(" ]");
}

QString Fonte(const FonteGerador& f) {
    return f.nome + QStringLiteral(", ") + QString::number(f.tamanho);
}

// The word ends in its dot because it is used as a prefix: PreencherLinhas puts it before a column
// name and Aplicar strips it again to find the band. The literals are UTF-8, so callers convert
// them with fromUtf8 before measuring their length.
const char* PalavraDaBanda(const TGBand& b) {
    return b.tipo == TGBand::Tipo::Principal        ? "Centro."
           : b.tipo == TGBand::Tipo::CabecalhoGrupo ? "Cabeçalho."
                                                    : "Rodapé.";
}

// The main band comes first, then the group's header and footer if they exist; without a main band
// the list is empty. The pointers do not own the bands and are good only while the report keeps
// them.
std::vector<TGBand*> Bandas(const TGViewer& r) {
    std::vector<TGBand*> bandas;
    if (!r.principal) return bandas;
    bandas.push_back(r.principal.get());
    if (r.principal->cabecalho) bandas.push_back(r.principal->cabecalho.get());
    if (r.principal->rodape) bandas.push_back(r.principal->rodape.get());
    return bandas;
}

}  // namespace

// Keeps references to the grid and the report, so both must outlive this object. The heading label
// is optional and may be null.
TConfView::TConfView(QTableWidget& lista, TGViewer& relatorio, QLabel* cabecalho)
    : lista_(lista), relatorio_(relatorio), cabecalho_(cabecalho) {
    lista_.setColumnCount(2);
    lista_.setHorizontalHeaderLabels({QStringLiteral("Atributo"), QStringLiteral("Valor")});
    lista_.verticalHeader()->hide();
    lista_.horizontalHeader()->setStretchLastSection(true);
    lista_.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    connect(&lista_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Ignores changes made while the grid is being filled, and those in the name column; only
        // the value column carries edits.
        if (preenchendo_ || item->column() != 1) return;
        const QTableWidgetItem* nome = lista_.item(item->row(), 0);
        if (!nome) return;
        Avisar(Aplicar(nome->text(), item->text()));
        Depois();
    });
    Preencher();
}

TConfView::~TConfView() = default;

QString TConfView::Cabecalho() const {
    return objeto_ ? QStringLiteral(" Propriedades de ") + objeto_->Descricao()
                   : QStringLiteral("Selecione um campo");
}

// The pointer leads into linhas_, so the next Preencher makes it invalid.
const TConfView::Linha* TConfView::LinhaPorNome(const QString& nome) const {
    for (const Linha& l : linhas_)
        if (l.nome == nome) return &l;
    return nullptr;
}

QString TConfView::Valor(const QString& nome) const {
    const Linha* l = LinhaPorNome(nome);
    return l ? l->valor : QString();
}

// Shows another object, or none when given null, which leaves the grid without rows and the
// heading asking for a selection. The previous object is still called to unmark it, so it must be
// alive at that moment; an object about to be deleted has to be replaced here first.
void TConfView::Mostrar(TGViewerObj* objeto) {
    if (objeto_ && objeto_ != objeto) objeto_->Desmarcar();
    objeto_ = objeto;
    if (auto* filtro = dynamic_cast<TGFilter*>(objeto)) {
        // A filter is not marked itself: its column's table is selected instead, if it has a
        // column.
        if (filtro->campo) filtro->campo->tabela->Selecionar(true);
    } else if (objeto) {
        objeto->Marcar();
    }
    Preencher();
}

// Rows first, since the table is drawn from them. Both are rebuilt in full, because one edit can
// change other rows, such as the alignment row that appears once a caption has a target.
void TConfView::Preencher() {
    PreencherLinhas();
    PreencherTabela();
    if (cabecalho_) cabecalho_->setText(Cabecalho());
}

// Each branch lists what one kind of object offers. The list is also a gate: Aplicar refuses a
// name that has no row here or whose row is read-only, so a new property needs a row here and a
// case there.
void TConfView::PreencherLinhas() {
    linhas_.clear();
    auto linha = [&](const QString& nome, const QString& valor, const QStringList& opcoes = {},
                     bool somenteLeitura = false) {
        linhas_.push_back({nome, valor, opcoes, somenteLeitura});
    };
    auto geometria = [&](int largura, int esquerda, int topo) {
        linha(QStringLiteral("Largura"), QString::number(largura));
        linha(QStringLiteral("Esquerda"), QString::number(esquerda));
        linha(QStringLiteral("Topo"), QString::number(topo));
    };
    if (auto* banda = dynamic_cast<TGBand*>(objeto_)) {
        linha(QStringLiteral("Altura"), QString::number(banda->altura));
        // Shown only: a band's kind follows from where it stands.
        linha(QStringLiteral("Tipo"), kTiposBanda.value(int(banda->tipo)), kTiposBanda, true);
        linha(QStringLiteral("Nome da seção"), banda->nome);
    } else if (auto* campo = dynamic_cast<TGLabel*>(objeto_)) {
        geometria(campo->largura, campo->esquerda, campo->topo);
        linha(QStringLiteral("Estilo"), Estilo(campo->fonte), {}, true);
        linha(QStringLiteral("Fonte"), Fonte(campo->fonte), {}, true);
        linha(QStringLiteral("Nome do campo"), campo->campo ? campo->campo->nome : QString(), {},
              true);
        linha(QStringLiteral("Título do campo"), campo->titulo);
        // The test for a column comes first so that a label without one does not match a report
        // without a grouping column, both being null.
        const bool agrupador = relatorio_.principal && campo->campo &&
                               relatorio_.principal->campoGrupo == campo->campo;
        linha(QStringLiteral("Agrupador"), SimNao(agrupador), {kSim, kNao});
        // The summary function is offered only for fields in a group footer; elsewhere the row is
        // absent and so cannot be edited.
        if (campo->banda && campo->banda->tipo == TGBand::Tipo::RodapeGrupo)
            linha(QStringLiteral("Função"), kFuncoes.value(int(campo->resumo)), kFuncoes);
    } else if (auto* legenda = dynamic_cast<TGText*>(objeto_)) {
        QStringList alvos;
        // Offers the fields of all bands as targets, each as the band's word plus the column name,
        // which is the form Aplicar takes apart again.
        for (const TGBand* b : Bandas(relatorio_))
            for (const auto& c : b->campos)
                alvos << QString::fromUtf8(PalavraDaBanda(*b)) + c->campo->nome;
        linha(QStringLiteral("Campo"), legenda->Descricao(), alvos);
        if (legenda->alvo)
            linha(QStringLiteral("Alinhamento"),
                  legenda->posicao == TGText::Posicao::Esquerdo ? QStringLiteral("Esquerdo")
                                                                : QStringLiteral("Superior"),
                  {QStringLiteral("Superior"), QStringLiteral("Esquerdo")});
        linha(QStringLiteral("Fonte"), Fonte(legenda->fonte), {}, true);
        linha(QStringLiteral("Estilo"), Estilo(legenda->fonte), {}, true);
        geometria(legenda->largura, legenda->esquerda, legenda->topo);
    } else if (auto* filtro = dynamic_cast<TGFilter*>(objeto_)) {
        QStringList colunas;
        // Columns are written as table name, dot, column name, the text that
        // CampoPorNomeQualificado later receives to find the column.
        for (const TGTable* t : relatorio_.gerador.TabelasRelatorio())
            for (const auto& c : t->campos) colunas << t->nome + QLatin1Char('.') + c->nome;
        linha(QStringLiteral("Campo"),
              filtro->campo ? filtro->campo->tabela->nome + QLatin1Char('.') + filtro->campo->nome
                            : QString(),
              colunas);
        if (auto* d = dynamic_cast<TGFilterDefault*>(filtro)) {
            QStringList nomes;
            // The filter stores the operator as its position in kOperadoresGerador, so the names
            // are listed in that same order.
            for (const auto& o : kOperadoresGerador) nomes << QString::fromLatin1(o.nome);
            linha(QStringLiteral("Teste"), nomes.value(d->operador), nomes);
        }
        if (auto* l = dynamic_cast<TGFilterLike*>(filtro))
            linha(QStringLiteral("Posição"),
                  l->posicao == TGFilterLike::Posicao::IniciaEm ? kPosicoes[0]
                  : l->posicao == TGFilterLike::Posicao::Contem ? kPosicoes[1]
                                                                : kPosicoes[2],
                  kPosicoes);
        if (!dynamic_cast<TGFilterNullable*>(filtro)) linha(QStringLiteral("Valor"), filtro->valor);
        if (auto* b = dynamic_cast<TGFilterBetween*>(filtro))
            linha(QStringLiteral("Valor2"), b->valor2);
        // Shown only: the list a lookup reads is chosen when the filter is made.
        if (auto* x = dynamic_cast<TGFilterXMLCombo*>(filtro))
            linha(QStringLiteral("Arquivo"), x->arquivo, ListasLocaisGerador(), true);
        linha(QStringLiteral("Agrupar"), SimNao(filtro->agrupado), kSimNao);
        linha(QStringLiteral("Conector"), filtro->ou ? QStringLiteral("OU") : QStringLiteral("E"),
              {QStringLiteral("E"), QStringLiteral("OU")});
        linha(QStringLiteral("Tipo"),
              filtro->perguntado ? QStringLiteral("Informado") : QStringLiteral("Fixo"),
              {QStringLiteral("Informado"), QStringLiteral("Fixo")});
        linha(QStringLiteral("Negativo"), SimNao(filtro->negativo), kSimNao);
        linha(QStringLiteral("Obrigatório"), SimNao(filtro->obrigatorio), kSimNao);
    } else if (auto* ordem = dynamic_cast<TGOrderBy*>(objeto_)) {
        // Uses the table's alias, unlike the filter's row of the same name. The row is read-only,
        // so this text is not parsed back.
        linha(QStringLiteral("Campo"),
              ordem->campo ? ordem->campo->tabela->alias + QLatin1Char('.') + ordem->campo->nome
                           : QString(),
              {}, true);
        linha(QStringLiteral("Direção"),
              ordem->descendente ? QStringLiteral("DESC") : QStringLiteral("ASC"),
              {QStringLiteral("ASC"), QStringLiteral("DESC")});
    }
}

void TConfView::PreencherTabela() {
    // Setting items emits itemChanged, which would otherwise send the values being shown back
    // through Aplicar as if they had been typed.
    preenchendo_ = true;
    // Gone at once: a row of another object must not keep a combo or button.
    for (int i = 0; i < lista_.rowCount(); ++i) delete lista_.cellWidget(i, 1);
    lista_.clearContents();
    lista_.setRowCount(int(linhas_.size()));
    for (int i = 0; i < int(linhas_.size()); ++i) {
        const Linha& l = linhas_[size_t(i)];
        auto* nome = new QTableWidgetItem(l.nome);
        nome->setFlags(Qt::ItemIsEnabled);
        lista_.setItem(i, 0, nome);
        auto* valor = new QTableWidgetItem(l.valor);
        // Dropping the editable flag stops typing in the cell: a row with options is changed
        // through its combo, and a read-only row not at all.
        if (l.somenteLeitura || !l.opcoes.isEmpty())
            valor->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        lista_.setItem(i, 1, valor);
        // The font row is read-only for typing, so it is recognised by its name and gets a button
        // that opens the font choice. Aplicar would refuse this row, hence the separate
        // AplicarFonte.
        if (l.nome == QLatin1String("Fonte")) {
            auto* celula = new QWidget;
            auto* layout = new QHBoxLayout(celula);
            layout->setContentsMargins(2, 0, 0, 0);
            layout->addWidget(new QLabel(l.valor, celula), 1);
            auto* botao = new QToolButton(celula);
            botao->setObjectName(QStringLiteral("btnFonte"));
            botao->setText(QStringLiteral("..."));
            layout->addWidget(botao);
            connect(botao, &QToolButton::clicked, this, [this] {
                Avisar(AplicarFonte());
                Depois();
            });
            // The grid takes ownership of the widget, so it needs no parent when it is created.
            lista_.setCellWidget(i, 1, celula);
        } else if (!l.opcoes.isEmpty() && !l.somenteLeitura) {
            auto* combo = new QComboBox;
            combo->setObjectName(QStringLiteral("cmb") + l.nome);
            combo->addItems(l.opcoes);
            // A value that is not among the options gives -1, which leaves the combo with nothing
            // selected.
            combo->setCurrentIndex(l.opcoes.indexOf(l.valor));
            // Copied into the handler by value, because linhas_ is cleared and rebuilt at each
            // fill.
            const QString linha = l.nome;
            // Qt emits activated only for a choice by the user, so setting the index above does
            // not trigger an edit.
            connect(combo, &QComboBox::activated, this, [this, combo, linha] {
                if (preenchendo_) return;
                Avisar(Aplicar(linha, combo->currentText()));
                Depois();
            });
            lista_.setCellWidget(i, 1, combo);
        }
    }
    preenchendo_ = false;
}

// Tells the listener only about changes that were accepted. Callers run it before the refill, so
// the grid still has its old rows when AoEditar is called.
void TConfView::Avisar(bool aplicado) {
    if (aplicado && objeto_ && AoEditar) AoEditar(*objeto_);
}

// Also runs after a refused edit, which puts the object's real value back over what was typed. The
// call is queued on this object, so Qt drops it if the view is destroyed first.
void TConfView::Depois() {
    // The cell's editor or combo is still in use: filled again when it is done.
    QMetaObject::invokeMethod(
        this, [this] { Preencher(); }, Qt::QueuedConnection);
}

// Makes the same edit as the grid does, but from code: no cell editor is open, so the rows are
// filled at once and Valor gives the new state on return.
bool TConfView::Editar(const QString& nome, const QString& valor) {
    const bool ok = Aplicar(nome, valor);
    Avisar(ok);
    Preencher();
    return ok;
}

bool TConfView::EscolherFonte() {
    const bool ok = AplicarFonte();
    Avisar(ok);
    Preencher();
    return ok;
}

bool TConfView::AplicarFonte() {
    FonteGerador* fonte = nullptr;
    // Only labels and captions have a font; for any other object, or none, the pointer stays null
    // and the call is refused.
    if (auto* campo = dynamic_cast<TGLabel*>(objeto_)) fonte = &campo->fonte;
    if (auto* legenda = dynamic_cast<TGText*>(objeto_)) fonte = &legenda->fonte;
    if (!fonte) return false;
    // The dialog works on a copy, so cancelling it or picking a font that cannot be stored leaves
    // the object as it was.
    FonteGerador escolhida = *fonte;
    if (!EscolhaFonte().Escolher(escolhida)) return false;
    if (!FonteGravavel(escolhida)) {
        MensagemErro(QStringLiteral("A fonte %1 (tamanho %2) não pode ser usada no relatório.")
                         .arg(escolhida.nome)
                         .arg(escolhida.tamanho));
        return false;
    }
    *fonte = escolhida;
    relatorio_.Modificar();
    relatorio_.gerador.AvisarBandasOuOrdenacoes();
    return true;
}

// Writes one row's text into the shown object and returns whether it was accepted. The branches
// follow the kinds in PreencherLinhas. A refusal returns before Modificar and the notification, so
// the report is not marked as changed.
bool TConfView::Aplicar(const QString& nome, const QString& valor) {
    const Linha* linha = LinhaPorNome(nome);
    if (!objeto_ || !linha || linha->somenteLeitura) return false;
    // A pick whose place in its list is what counts takes only a choice of the list.
    const int escolha = int(linha->opcoes.indexOf(valor));
    TGerador& g = relatorio_.gerador;
    auto numero = [&](int& destino, int minimo) {
        int n = 0;
        if (!Inteiro(valor, n, minimo)) return false;
        destino = n;
        return true;
    };
    // Has three outcomes: nullopt when the name is not one of these rows, otherwise whether the
    // number was accepted. Widths start at 1 and positions at 0.
    auto geometria = [&](int& largura, int& esquerda, int& topo) -> std::optional<bool> {
        if (nome == QLatin1String("Largura")) return numero(largura, 1);
        if (nome == QLatin1String("Esquerda")) return numero(esquerda, 0);
        if (nome == QLatin1String("Topo")) return numero(topo, 0);
        return std::nullopt;
    };

    if (auto* banda = dynamic_cast<TGBand*>(objeto_)) {
        if (nome == QLatin1String("Altura")) {
            if (!numero(banda->altura, 1)) return false;
        } else if (nome == QStringLiteral("Nome da seção")) {
            banda->nome = valor;
        } else {
            return false;
        }
        relatorio_.Modificar();
        g.AvisarBandasOuOrdenacoes();
        return true;
    }
    if (auto* campo = dynamic_cast<TGLabel*>(objeto_)) {
        // The condition tells whether the row was a geometry one at all; the inner test tells
        // whether its number was taken.
        if (auto feito = geometria(campo->largura, campo->esquerda, campo->topo)) {
            if (!*feito) return false;
        } else if (nome == QStringLiteral("Título do campo")) {
            campo->titulo = valor;
        } else if (nome == QLatin1String("Agrupador")) {
            if (valor == kSim && relatorio_.principal)
                relatorio_.principal->campoGrupo = campo->campo;
        } else if (nome == QStringLiteral("Função")) {
            if (escolha < 0) return false;
            // The report itself may reject a summary for this field by throwing, and its reason is
            // then shown to the user.
            try {
                relatorio_.DefinirResumo(*campo, ResumoGerador(escolha));
            } catch (const ErroGerador& e) {
                MensagemErro(e.Mensagem());
                return false;
            }
        } else {
            return false;
        }
        relatorio_.Modificar();
        g.AvisarBandasOuOrdenacoes();
        return true;
    }
    if (auto* legenda = dynamic_cast<TGText*>(objeto_)) {
        if (auto feito = geometria(legenda->largura, legenda->esquerda, legenda->topo)) {
            if (!*feito) return false;
        } else if (nome == QLatin1String("Campo")) {
            // "Centro.", "Cabeçalho." or "Rodapé." and the column: that band's field.
            TGLabel* alvo = nullptr;
            for (TGBand* b : Bandas(relatorio_)) {
                const QString palavra = QString::fromUtf8(PalavraDaBanda(*b));
                // "Rodapé.total" starts with the footer's word of 7 characters, so "total" is
                // looked up among the footer's fields.
                if (valor.startsWith(palavra)) alvo = b->CampoPorNome(valor.mid(palavra.size()));
            }
            if (!alvo) return false;  // no such field on that band: it stays as it was
            // Caption and field point at each other, so the old field has to let go before the new
            // pair is linked. It does so only if it still points here, since another caption may
            // have taken that field in the meantime.
            if (legenda->alvo && legenda->alvo->legenda == legenda)
                legenda->alvo->legenda = nullptr;
            legenda->alvo = alvo;
            alvo->legenda = legenda;
            // Keeps the picked text, band word included, as the caption's description.
            legenda->descricao = valor;
        } else if (nome == QLatin1String("Alinhamento")) {
            legenda->posicao = valor == QLatin1String("Esquerdo") ? TGText::Posicao::Esquerdo
                                                                  : TGText::Posicao::Superior;
        } else {
            return false;
        }
        relatorio_.Modificar();
        g.AvisarBandasOuOrdenacoes();
        return true;
    }
    if (auto* filtro = dynamic_cast<TGFilter*>(objeto_)) {
        if (nome == QLatin1String("Campo")) {
            TGField* coluna = g.CampoPorNomeQualificado(valor);
            // An unknown column is refused, and so is one that the filter's fixed values do not
            // fit. The test comes before the change, so the filter keeps its old column.
            if (!coluna || !ValoresServem(*filtro, *coluna)) return false;
            relatorio_.DefinirColunaFiltro(*filtro, *coluna);
        } else if (nome == QLatin1String("Teste")) {
            if (escolha < 0) return false;
            // The reference cast cannot fail: the "Teste" row exists only for this kind of filter,
            // and a name without a row was refused at the top. The casts for "Posição" and
            // "Valor2" rely on the same rule.
            dynamic_cast<TGFilterDefault&>(*filtro).operador = escolha;
        } else if (nome == QStringLiteral("Posição")) {
            if (escolha < 0) return false;
            dynamic_cast<TGFilterLike&>(*filtro).posicao = TGFilterLike::Posicao(escolha);
        } else if (nome == QLatin1String("Valor")) {
            // Without a column there is nothing to compare with, so the value is taken as it is
            // and tested once a column is picked.
            if (filtro->campo && !ValorServe(*filtro, *filtro->campo, valor)) return false;
            filtro->valor = valor;
        } else if (nome == QLatin1String("Valor2")) {
            // The last argument has the upper value judged as the end of a day, as in
            // ValoresServem.
            if (filtro->campo && !ValorServe(*filtro, *filtro->campo, valor, true)) return false;
            dynamic_cast<TGFilterBetween&>(*filtro).valor2 = valor;
        } else if (nome == QLatin1String("Agrupar")) {
            filtro->agrupado = Verdadeiro(valor);
        } else if (nome == QLatin1String("Conector")) {
            filtro->ou = valor == QLatin1String("OU");
        } else if (nome == QLatin1String("Tipo")) {
            const bool perguntado = valor == QLatin1String("Informado");
            // Going from asked to fixed makes the stored values count. ValorServe accepts
            // everything while the filter is marked as asked, so the mark is lowered before the
            // test and put back if a value does not fit the column.
            if (!perguntado && filtro->perguntado && filtro->campo) {
                filtro->perguntado = false;  // its values are judged as fixed ones
                if (!ValoresServem(*filtro, *filtro->campo)) {
                    filtro->perguntado = true;
                    return false;
                }
            }
            filtro->perguntado = perguntado;
        } else if (nome == QLatin1String("Negativo")) {
            filtro->negativo = Verdadeiro(valor);
        } else if (nome == QStringLiteral("Obrigatório")) {
            filtro->obrigatorio = Verdadeiro(valor);
        } else {
            return false;
        }
        relatorio_.Modificar();
        // Filters have a notification of their own; bands, fields, captions and orderings share
        // the other one.
        g.AvisarFiltros();
        return true;
    }
    if (auto* ordem = dynamic_cast<TGOrderBy*>(objeto_)) {
        // The direction is the one editable row of an ordering, and any text other than "DESC"
        // means ascending.
        if (nome != QStringLiteral("Direção")) return false;
        ordem->descendente = valor == QLatin1String("DESC");
        relatorio_.Modificar();
        g.AvisarBandasOuOrdenacoes();
        return true;
    }
    return false;
}
