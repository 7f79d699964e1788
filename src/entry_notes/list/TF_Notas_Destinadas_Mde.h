#pragma once

#include "frame/TFilter.h"

#include <QPointer>
#include <QStringList>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tulva::entry_notes::list {

// "Manifestação do Destinatário" (on TFilter5, global F_Notas_Destinadas_Mde): the marked keys,
// one a line (read-only), the event's date and time (now, when made) and time zone, shown and
// never sent, the event and the justification; "Envia" sends, "&Cancela" gives up. Made by the
// console's manifest for one command and freed after it.
class TF_Notas_Destinadas_Mde : public frame::TFilter5 {
    Q_OBJECT
public:
    explicit TF_Notas_Destinadas_Mde(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QDateTimeEdit* cxDataEvento = nullptr;
    QLineEdit* edFuso = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

    // The event list for the kind of the keys: for an NF-e at "Conhecimento da Operação",
    // enabled, without "Desacordo"; for a CT-e "Desacordo" alone chosen, and the list disabled.
    void PreparaEventos(const QString& especie);
    // The chosen event as its index in the full list (RegrasDestinadas' EventosManifesto).
    int Evento() const;
    void AdicionaChave(const QString& chave);
    QStringList Chaves() const;

private:
    void FormCreate();
};

extern QPointer<TF_Notas_Destinadas_Mde> F_Notas_Destinadas_Mde;

} // namespace tulva::entry_notes::list
