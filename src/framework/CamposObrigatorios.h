#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "framework/ControlesDados.h"

// One field a form cannot save without: the control, the message that refuses the save when
// it is empty, and the page of the form's tabs it lies on (none when the form has no tabs).
struct CampoObrigatorio {
    QWidget* controle;
    QString mensagem;
    QWidget* aba = nullptr;
    // A field the form requires only in some cases (by the kind of record being entered): the
    // group checks it only while this answers true. Unset: always.
    std::function<bool()> exigido = {};
    // Whether the field holds nothing, for a control whose answer is not its text alone (a
    // date that must be a date, a number typed in several boxes). Unset: CampoVazio.
    std::function<bool()> vazio = {};
};

// The first required field found empty.
struct CampoRecusado {
    QWidget* controle;
    QString mensagem;
    QWidget* aba;
};

// The caption that names a control on its form: the label whose buddy it is, the label
// beside it (or above it) in its layout, or none. A group (a choice of options) is its own
// caption.
QWidget* RotuloDe(QWidget* controle);

// Whether a control holds nothing the user gave: blank text, no row chosen in a list, no
// option chosen in a group. A check box always holds an answer.
bool CampoVazio(const QWidget* controle);

// The required fields of a form, declared once, in the order the form checks them. The group
// paints them in the required colour, names the first empty one, and paints a refused field
// (empty, or refused by another check of the form) until the next check puts the required
// colour back.
class TCamposObrigatorios {
  public:
    TCamposObrigatorios() = default;
    TCamposObrigatorios(std::initializer_list<CampoObrigatorio> campos) { Declarar(campos); }

    // Adds fields, paints them in the required colour and makes their captions bold.
    void Declarar(std::initializer_list<CampoObrigatorio> campos);
    void Declarar(const CampoObrigatorio& campo);
    // A field the form's own rule requires only in some cases (the sex of a person): its
    // caption is bold like every required field's, but the group neither paints nor checks
    // it.
    static void MarcarObrigatorio(QWidget* controle);
    bool Contem(const QWidget* controle) const;

    // The first empty field required now, or none when all are filled.
    std::optional<CampoRecusado> PrimeiroVazio() const;

    // Puts the required colour back on every refused field, then refuses the first empty one:
    // paints it, shows its page and gives it the focus, and shows its message. False when a
    // field was refused.
    bool Verificar();

    // Puts the required colour back, then refuses every empty field at once: each painted in
    // the given colour, the first one's page shown and the focus on it, and one message: the
    // heading, then each empty field's message on a line of its own (lines end with "\r").
    // False when a field was refused.
    bool VerificarTodos(const QString& cabecalho, const QColor& cor = clCampoRecusado);

    // Marks a field refused by a check of the form's own (an invalid date, say): the refused
    // colour, its page shown and the focus on it. The next RestaurarCores undoes the colour.
    void Recusar(QWidget* controle);

    // Every field painted as refused goes back to the required colour.
    void RestaurarCores();

  private:
    struct Linha {
        QPointer<QWidget> controle;
        QString mensagem;
        QPointer<QWidget> aba;
        std::function<bool()> exigido;
        std::function<bool()> vazio;
    };
    const Linha* LinhaDe(const QWidget* controle) const;
    // A field required now and left empty.
    static bool Falta(const Linha& linha);

    std::vector<Linha> campos_;
    std::vector<QPointer<QWidget>> recusados_;
};
