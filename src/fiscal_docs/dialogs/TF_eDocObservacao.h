#pragma once

// "Observações": the free observation text of documents still being typed (outgoing notes' body
// observations, entry notes' additional observations, CT-e's general observations, manifests'
// complementary information). The caller checks its selection (RecusaSelecaoObservacao), gives
// the selected documents in order with their situations, and shows the dialog once; a save
// writes the same text to every selected document in one unit of work and closes the dialog.

#include "fiscal_docs/dialogs/RegrasObservacao.h"
#include "frame/TF_Single_Form.h"

#include <QVariantList>

class QPlainTextEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::dialogs {

class TF_eDocObservacao : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    // `documentos` are the selected ids (notes, CT-e or manifests) in selection order and
    // `situacoes` their situations; the first one's row gives the text and its TIPO.
    TF_eDocObservacao(platform::Connection& banco, FamiliaObservacao familia, QVariantList documentos,
                      QStringList situacoes, QWidget* parent = nullptr);

    // The row read: "ne", "ns", "ct" or "mdf" (empty when the document has no row).
    const QString& tipo() const { return tipo_; }
    // Whether the last save wrote the documents.
    bool gravou() const { return gravou_; }

    // "&Gravar": the question for several documents, the updates, the close.
    void B_GravaClick();

    QPlainTextEdit* DBMemo1 = nullptr;
    QPushButton* B_Grava = nullptr;

protected:
    void FormShow() override;

private:
    platform::Connection& banco_;
    FamiliaObservacao familia_;
    QVariantList documentos_;
    QStringList situacoes_;
    QString tipo_;
    bool gravou_ = false;
};

} // namespace tulva::fiscal_docs::dialogs
