/*
 * Turns the data layer's callbacks into the two signals that grids listen to. The constructor
 * occupies the AfterOpen and AfterScroll of Query and passes them on to the form's handlers, while
 * Close and setSql send the data notice themselves. Both signals depend on one counter, so a loop
 * over many rows between DisableControls and EnableControls disturbs no grid until it ends.
 */
#include "framework/ConsultaAdo.h"

#include "framework/Componentes.h"

TADOQuery::TADOQuery(QObject* dono, const QString& nome, Conexao& conexao, const QString& sql)
    : QObject(dono), Query(conexao, sql), ordem_(ProximaOrdemDeCriacao()) {
    setObjectName(nome);
    // On opening, the form's handler runs before the grids reload, so they show what it changed;
    // on scrolling the grids go first.
    Query::AfterOpen = [this](Query&) {
        if (AfterOpen) AfterOpen(*this);
        NotificarDados();
    };
    Query::AfterScroll = [this](Query&) {
        NotificarRolagem();
        if (AfterScroll) AfterScroll(*this);
    };
}

void TADOQuery::Close() {
    // Read before the base call, so that closing a query that was not open notifies nobody.
    const bool estavaAberta = Active();
    Query::Close();
    if (estavaAberta) NotificarDados();
}

void TADOQuery::setSql(const QString& sql) {
    const bool estavaAberta = Active();
    Query::setSql(sql);
    if (estavaAberta) NotificarDados();
}

void TADOQuery::DefinirAtributos(const QString& parametro, AtributosParametro atributos) {
    atributos_.insert(parametro.toLower(), atributos);
}

AtributosParametro TADOQuery::Atributos(const QString& parametro) const {
    return atributos_.value(parametro.toLower(), AtributosParametro::Assinado);
}

QString TADOQuery::DisplayLabel(const QString& campo) const {
    const auto titulo = titulos_.constFind(campo.toLower());
    if (titulo != titulos_.constEnd()) return *titulo;
    // The field's own spelling when the result has it.
    if (const auto f = FindField(campo)) return f->FieldName();
    return campo;
}

void TADOQuery::DefinirDisplayLabel(const QString& campo, const QString& titulo) {
    titulos_.insert(campo.toLower(), titulo);
}

bool TADOQuery::LocalizarInicio(const QString& campo, const QString& texto) {
    const auto resultado = Result();
    if (!resultado) return false;
    const int coluna = resultado->IndiceColuna(campo);
    if (coluna < 0)
        throw ErroBanco(QStringLiteral("Campo '%1' não encontrado.").arg(campo),
                        ErroBanco::Tipo::Campo);
    for (int linha = 0; linha < resultado->Linhas(); ++linha) {
        if (Campo(resultado.get(), linha, coluna)
                .AsString()
                .startsWith(texto, Qt::CaseInsensitive)) {
            // Rows of the result count from 0, records from 1.
            setRecNo(linha + 1);
            return true;
        }
    }
    return false;
}

void TADOQuery::DisableControls() {
    ++controlesDesligados_;
}

void TADOQuery::EnableControls() {
    // A surplus call must not take the counter below zero, or the next DisableControls would not
    // silence the signals.
    if (controlesDesligados_ == 0) return;
    // Calls nest: after two DisableControls only the second EnableControls notifies, and that one
    // notice stands for all the signals held back.
    if (--controlesDesligados_ == 0) NotificarDados();
}

void TADOQuery::NotificarDados() {
    if (!ControlsDisabled()) emit DadosMudaram();
}

void TADOQuery::NotificarRolagem() {
    if (!ControlsDisabled()) emit Rolou();
}

TDataSource::TDataSource(QObject* dono, const QString& nome, TADOQuery* dataSet)
    : QObject(dono), dataSet_(dataSet) {
    setObjectName(nome);
}

void TDataSource::setDataSet(TADOQuery* dataSet) {
    if (dataSet_ == dataSet) return;
    dataSet_ = dataSet;
    emit DataSetMudou(dataSet_);
}
