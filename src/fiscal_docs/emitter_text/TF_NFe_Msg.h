#pragma once

#include "fiscal_docs/emitter_text/GeracaoTextoNFe.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tulva::fiscal_docs::emitter_text {

// "Atenção": the notes a run was asked for and wrote no text for. Shown with the hint folded
// (height 233); "Dica >>" unfolds it (370, "Dica <<") and folds it again.
class TF_NFe_Msg : public QDialog {
    Q_OBJECT
public:
    explicit TF_NFe_Msg(QWidget* parent = nullptr);

    // One grid row per missing note: its number, series and recipient texts; the key is not shown.
    void preencher_grid(const QList<NotaSolicitada>& faltantes);

    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn_Dica = nullptr;
    QPushButton* BitBtn_Ok = nullptr;
    QWidget* Panel_Dica = nullptr;
    QPlainTextEdit* Memo_Dica = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BitBtn_DicaClick();
    void ajustaAltura(int altura);
};

} // namespace tulva::fiscal_docs::emitter_text
