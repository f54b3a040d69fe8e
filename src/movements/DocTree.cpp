/*
 * Builds the tree of document templates from one query, searches it and moves templates between
 * groups. SetArvore and SetConsulta must come before Carregar, which runs the query and passes
 * each row to AdicionarRegistro to find or create the nodes of its path. Localizar collects
 * matching visual items in Ocorrencias, and Proxima and Anterior walk that list through IrPara.
 * Mover updates one template and reloads. Each reload destroys the nodes and items of the previous
 * one, so pointers to them must not be kept across it.
 */
#include "movements/DocTree.h"

#include <QTreeWidget>

#include "platform/Mensagens.h"
#include "platform/db/Query.h"

// Serves both as the title of a row without a template and as the text of the node that stands for
// it.
const QString kSemDocumentos = QStringLiteral("SEM DOCUMENTOS");

namespace {

// Every active group once per branch, with its templates (or none): the
// sector's branch, then the district's generic templates. The search text
// filters titles as a plain substring, never as SQL or a pattern.
const QString kSqlModelos = QStringLiteral(
    "select 'Modelos do(a) ' || coalesce((select s.strSetor from tblSetor s"
    "         where s.intSetorId = :intSetorId), '') as strSecretaria,"
    "       case g.chrDominio when 'G' then 'Gabinete' else 'Secretaria' end as strDominio,"
    "       g.intDocumentoGrupoId, g.strGrupo, m.intDocumentoModeloId,"
    "       coalesce(m.intSubGrupoId, 0) as intSubGrupoId, sg.strSubGrupo, m.strTitulo,"
    "       0 as Generico, 0 as SomenteLeitura"
    "  from tblDocumentoGrupo g"
    "  left join tblDocumentoModelo m on m.intGrupoId = g.intDocumentoGrupoId"
    "   and m.intSetorId = :intSetorId and m.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and strpos(upper(m.strTitulo), upper(:strBusca::text)) > 0"
    "  left join tblDocumentoSubGrupo sg on sg.intDocumentoSubgrupoId = m.intSubGrupoId"
    " where g.bolCancelado = 'N' and g.bolExpedir = 'S'"
    " union all "
    "select 'Modelos Genéricos',"
    "       case g.chrDominio when 'G' then 'Gabinete' else 'Secretaria' end,"
    "       g.intDocumentoGrupoId, g.strGrupo, m.intDocumentoModeloId,"
    "       coalesce(m.intSubGrupoId, 0), sg.strSubGrupo, m.strTitulo, 1, 1"
    "  from tblDocumentoGrupo g"
    "  left join tblDocumentoModelo m on m.intGrupoId = g.intDocumentoGrupoId"
    "   and m.intSetorId is null and m.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and strpos(upper(m.strTitulo), upper(:strBusca::text)) > 0"
    "  left join tblDocumentoSubGrupo sg on sg.intDocumentoSubgrupoId = m.intSubGrupoId"
    " where g.bolCancelado = 'N' and g.bolExpedir = 'S'"
    " order by 1, 2, 4, 7, 8, 5");

// The district is part of the condition, so an id from another district updates nothing.
const QString kSqlMover = QStringLiteral(
    "update tblDocumentoModelo set intGrupoId = :intGrupoId, intSubGrupoId = :intSubGrupoId,"
    " intSetorId = :intSetorId"
    " where intDocumentoModeloId = :intDocumentoModeloId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kNaoPodeSerMovido = QStringLiteral("Este objeto não pode ser movido.");
const QString kLocalInvalido =
    QStringLiteral("Este objeto não pode ser movido para o local escolhido.");
const QString kSemPermissao = QStringLiteral("Você não tem permissão para executar essa ação.");
const QString kMinimoBusca =
    QStringLiteral("Você deve informar o mínimo de 4 (quatro) caracteres para realizar uma busca");

}  // namespace

TDocTree::TDocTree() {
    // There is no root yet, so nothing is collected and only the search state is reset; the tree
    // widget, which SetArvore supplies later, is not touched.
    Localizar(QString());
}
TDocTree::~TDocTree() = default;

QString TDocTree::MontarSql() {
    return kSqlModelos;
}

void TDocTree::SetArvore(QTreeWidget* arvore) {
    arvore_ = arvore;
}

void TDocTree::SetConsulta(Query* consulta) {
    consulta_ = consulta;
    // The query must not be null. It is closed before its text changes, and its parameters are
    // bound later by Carregar.
    consulta_->Close();
    consulta_->setSql(MontarSql());
}

void TDocTree::Carregar() {
    consulta_->Close();
    consulta_->ParamByName("intSetorId") = SetorId;
    consulta_->ParamByName("intMunicipioComarcaId") = ComarcaId;
    consulta_->ParamByName("strBusca") = TextoBusca;
    consulta_->Open();
    // Repainting is held back while the items are replaced, and switched on again once the root is
    // selected.
    arvore_->setUpdatesEnabled(false);
    // Ocorrencias and nos_ refer to items that arvore_->clear() deletes, so they are emptied
    // first. A selection handler running during the clear then finds no node instead of a stale
    // one.
    Ocorrencias.clear();
    OcorrenciaAtual = -1;
    nos_.clear();
    arvore_->clear();
    todos_.clear();
    raiz_ = std::make_unique<TDocNode>();
    raiz_->Texto = QStringLiteral("Documentos");
    raiz_->Arvore = this;
    raiz_->NoVisual = new QTreeWidgetItem(arvore_, {raiz_->Texto});
    nos_.insert(raiz_->NoVisual, raiz_.get());
    for (consulta_->First(); !consulta_->Eof(); consulta_->Next()) {
        TDocRec r;
        r.DocumentoModeloId = consulta_->FieldByName("intDocumentoModeloId").AsInteger();
        r.DocumentoGrupoId = consulta_->FieldByName("intDocumentoGrupoId").AsInteger();
        r.SubGrupoId = consulta_->FieldByName("intSubGrupoId").AsInteger();
        r.Secretaria = consulta_->FieldByName("strSecretaria").AsString();
        r.Dominio = consulta_->FieldByName("strDominio").AsString();
        r.Grupo = consulta_->FieldByName("strGrupo").AsString();
        r.SubGrupo = consulta_->FieldByName("strSubGrupo").AsString();
        // The left join gives a group without matching templates one row with a null title and id;
        // that row still creates the group, with a placeholder below it.
        r.Titulo = consulta_->FieldByName("strTitulo").IsNull()
                       ? kSemDocumentos
                       : consulta_->FieldByName("strTitulo").AsString();
        r.SomenteLeitura = consulta_->FieldByName("SomenteLeitura").AsInteger() == 1 ||
                           consulta_->FieldByName("intDocumentoModeloId").IsNull();
        r.Generico = consulta_->FieldByName("Generico").AsInteger() == 1;
        AdicionarRegistro(r);
    }
    arvore_->setCurrentItem(raiz_->NoVisual);
    arvore_->scrollToTop();
    arvore_->setUpdatesEnabled(true);
    if (OnCarregar) OnCarregar();
    // The matches were dropped above, so the search display is reset as well; TextoBusca stays and
    // goes on filtering later loads.
    if (OnLimparBusca) OnLimparBusca();
}

void TDocTree::AdicionarRegistro(const TDocRec& r) {
    // The path has four parts, or five with a subgroup: branch, domain, group, perhaps subgroup,
    // then the template or the placeholder. A row with SubGrupoId 0 hangs its template directly
    // under the group.
    QStringList caminho{r.Secretaria, r.Dominio, r.Grupo};
    if (r.SubGrupoId > 0) caminho << r.SubGrupo;
    const bool semDocumentos = r.DocumentoModeloId <= 0;
    caminho << (semDocumentos ? kSemDocumentos : r.Titulo);
    TDocNode* atual = raiz_.get();
    for (int i = 0; i < caminho.size(); ++i) {
        const bool ultimo = i == caminho.size() - 1;
        TDocNode* achado = nullptr;
        for (TDocNode* f : atual->Filhos) {
            const bool folha = f->Tipo == TDocNode::Modelo;
            // Templates are matched by id, so two with the same title stay separate. Other nodes
            // are matched by text, ignoring case, and skip templates, so a subgroup is not
            // confused with a template of the same name.
            if (ultimo && !semDocumentos
                    ? (folha && f->Id == r.DocumentoModeloId)
                    : (!folha && f->Texto.compare(caminho[i], Qt::CaseInsensitive) == 0)) {
                achado = f;
                break;
            }
        }
        if (!achado) {
            auto no = std::make_unique<TDocNode>();
            no->Texto = caminho[i];
            no->Arvore = this;
            no->Pai = atual;
            // These values come from the row that creates the node; later rows that reuse it do
            // not change them.
            no->GrupoId = r.DocumentoGrupoId;
            no->Generico = r.Generico;
            if (i <= 1) {
                no->Tipo = TDocNode::Ramo;
                no->SomenteLeitura = true;
                no->Id = r.DocumentoGrupoId;
            } else if (i == 2 && !ultimo) {
                // The group sits at index 2 and at least one part follows it, so it is not the
                // last one.
                no->Tipo = TDocNode::Ramo;
                no->Id = r.DocumentoGrupoId;
            } else if (!ultimo) {
                no->Tipo = TDocNode::SubGrupo;
                no->Id = r.SubGrupoId;
                no->SomenteLeitura = r.SomenteLeitura;
            } else if (semDocumentos) {
                no->Tipo = TDocNode::SemDocumentos;
                no->SomenteLeitura = true;
            } else {
                no->Tipo = TDocNode::Modelo;
                no->Id = r.DocumentoModeloId;
                no->SomenteLeitura = r.SomenteLeitura;
            }
            no->NoVisual = new QTreeWidgetItem(atual->NoVisual, {no->Texto});
            no->NoVisual->setData(0, Qt::UserRole, no->Tipo);
            nos_.insert(no->NoVisual, no.get());
            atual->Filhos << no.get();
            achado = no.get();
            todos_.push_back(std::move(no));
        }
        atual = achado;
    }
}

TDocNode* TDocTree::NoSelecionado() const {
    // The result is null without a tree, without a current item or for an item not in nos_.
    return arvore_ ? nos_.value(arvore_->currentItem()) : nullptr;
}

TDocNode* TDocTree::NoPorCaminho(const QStringList& caminho) const {
    // Carregar must have run, since the walk starts at the root. An empty path returns the root
    // itself, and among siblings with the same text the first one wins.
    TDocNode* atual = raiz_.get();
    for (const QString& parte : caminho) {
        TDocNode* proximo = nullptr;
        for (TDocNode* f : atual->Filhos)
            if (f->Texto.compare(parte, Qt::CaseInsensitive) == 0) {
                proximo = f;
                break;
            }
        if (!proximo) return nullptr;
        atual = proximo;
    }
    return atual;
}

TDocNode* TDocTree::NoModelo(int id) const {
    for (const auto& no : todos_)
        if (no->Tipo == TDocNode::Modelo && no->Id == id) return no.get();
    return nullptr;
}

void TDocTree::Selecionar(TDocNode* no) {
    if (!no) return;
    arvore_->setCurrentItem(no->NoVisual);
    arvore_->scrollToItem(no->NoVisual);
}

void TDocTree::Coletar(TDocNode* no, const QString& texto) {
    // Only templates can match, and an empty text matches none. Visiting a node before its
    // children puts the matches in the order the tree shows them.
    if (no->Tipo == TDocNode::Modelo && !texto.isEmpty() &&
        no->Texto.toUpper().contains(texto.toUpper()))
        Ocorrencias << no->NoVisual;
    for (TDocNode* f : no->Filhos) Coletar(f, texto);
}

void TDocTree::Localizar(const QString& texto) {
    // One to three characters are refused with a message, while the placeholder text clears the
    // search silently. "abc" is refused, "abcd" is searched, and an empty text goes on to find
    // nothing and clear.
    if (texto == TextoPadraoBusca || (texto.size() >= 1 && texto.size() <= 3)) {
        if (texto != TextoPadraoBusca) MessageDlg(kMinimoBusca, TipoMensagem::Erro, Botoes::Ok);
        TextoBusca.clear();
        Ocorrencias.clear();
        OcorrenciaAtual = -1;
        if (OnLimparBusca) OnLimparBusca();
        return;
    }
    // The search looks only at nodes already loaded; the text is also kept as the filter that the
    // next Carregar sends to the query.
    TextoBusca = texto;
    Ocorrencias.clear();
    if (raiz_) Coletar(raiz_.get(), texto);
    if (Ocorrencias.isEmpty()) {
        OcorrenciaAtual = -1;
        if (OnLimparBusca) OnLimparBusca();
        return;
    }
    arvore_->expandAll();
    PrimeiraOcorrencia();
}

void TDocTree::IrPara(int indice) {
    if (Ocorrencias.isEmpty()) return;
    // The index must lie within Ocorrencias; the callers pass 0 or a wrapped value.
    OcorrenciaAtual = indice;
    arvore_->setCurrentItem(Ocorrencias[indice]);
    arvore_->scrollToItem(Ocorrencias[indice]);
    if (OnLocalizar) OnLocalizar();
}

void TDocTree::PrimeiraOcorrencia() {
    IrPara(0);
}

void TDocTree::Proxima() {
    if (Ocorrencias.isEmpty()) return;
    // With three matches, index 2 goes back to 0.
    IrPara(OcorrenciaAtual + 1 >= Ocorrencias.size() ? 0 : OcorrenciaAtual + 1);
}

void TDocTree::Anterior() {
    if (Ocorrencias.isEmpty()) return;
    // Both the first match and the state of none visited (-1) lead to the last match.
    IrPara(OcorrenciaAtual <= 0 ? int(Ocorrencias.size()) - 1 : OcorrenciaAtual - 1);
}

bool TDocTree::Mover(TDocNode* arrastado, TDocNode* alvo) {
    auto recusar = [](const QString& texto) {
        MessageDlg(texto, TipoMensagem::Erro, Botoes::Ok);
        return false;
    };
    if (!arrastado || !alvo) return false;
    // EditarGenericos lifts the read-only checks on both nodes, but not the checks on node type
    // that follow.
    if (arrastado->SomenteLeitura && !EditarGenericos) return recusar(kNaoPodeSerMovido);
    if (alvo->SomenteLeitura && !EditarGenericos) return recusar(kLocalInvalido);
    if (arrastado->Tipo != TDocNode::Modelo) return recusar(kNaoPodeSerMovido);
    if (alvo->Tipo != TDocNode::Ramo && alvo->Tipo != TDocNode::SubGrupo)
        return recusar(kLocalInvalido);
    // AdicionarRegistro does not copy the row's read-only flag to group nodes, so this test is
    // what stops a drop on a generic group, whatever that flag says.
    if ((alvo->Generico || arrastado->Generico) && !EditarGenericos) return recusar(kSemPermissao);
    // A branch or domain node names no group of its own, even where generic
    // mode lifts the read-only check: the template would land in whichever
    // group happened to create that node.
    int nivel = 0;
    // Counting the steps up to the root gives 1 for a branch, 2 for a domain, 3 for a group and 4
    // for a subgroup, so only the last two pass.
    for (TDocNode* p = alvo; p->Pai; p = p->Pai) ++nivel;
    if (nivel <= 2) return recusar(kLocalInvalido);
    if (MessageDlg(QStringLiteral("Deseja realmente mover esse documento?"),
                   TipoMensagem::Confirmacao, Botoes::OkCancelar) != Resposta::Ok)
        return false;
    Query mover(consulta_->Connection(), kSqlMover);
    mover.ParamByName("intGrupoId") = alvo->GrupoId;
    // Dropping on a group stores a null subgroup, which takes the template out of any subgroup it
    // was in.
    mover.ParamByName("intSubGrupoId") =
        (alvo->Tipo == TDocNode::Ramo || alvo->Id <= 0) ? QVariant() : QVariant(alvo->Id);
    // A null sector is what places a template in the generic half of kSqlModelos; a target in the
    // sector's branch gives it the current sector.
    mover.ParamByName("intSetorId") = alvo->Generico ? QVariant() : QVariant(SetorId);
    mover.ParamByName("intDocumentoModeloId") = arrastado->Id;
    mover.ParamByName("intMunicipioComarcaId") = ComarcaId;
    mover.ExecSQL();
    // The reload moves the template in the tree and frees both arrastado and alvo, so the caller
    // must not use either after a true result.
    Carregar();
    return true;
}
