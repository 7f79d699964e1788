#pragma once

// "Layout Nota Fiscal": the list of note layouts ("Código", "Descrição"), read again on every
// show and after every record operation; new, change (also a double click) and delete through
// the detail window "Detalhes Layout Nota Fiscal", which edits the description and exchanges the
// template with a file ("A&brir Arquivo" imports, "E&xportar Arquivo" exports).

#include "frame/TF_EntryGrid2.h"

class QLabel;
class QLineEdit;

namespace tulva::fiscal_docs::layouts {

class TF_LayoutNotaFiscalDetalhe : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    // `id` 0 is a new layout, inserted at the first save.
    TF_LayoutNotaFiscalDetalhe(platform::Connection& banco, qint64 id, const QString& descricao, QWidget* parent = nullptr);

    qint64 id() const { return id_; }
    // Inserts or changes the row; false (the refusal shown) when the description is empty.
    bool grava();
    void B_GravaClick();
    void BtnAbrirArquivoClick();
    void BtnExportarArquivoClick();

    QLabel* DBEditCodigo = nullptr;
    QLineEdit* DBEditDescricao = nullptr;
    QPushButton *B_Grava = nullptr, *BtnAbrirArquivo = nullptr, *BtnExportarArquivo = nullptr;

private:
    platform::Connection& banco_;
    qint64 id_;
};

class TF_LayoutNotaFiscal : public frame::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscal(QWidget* parent = nullptr);

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

protected:
    void FormShow() override;

private:
    void abreDetalhe(qint64 id, const QString& descricao);
    platform::Connection& banco() const;
};

} // namespace tulva::fiscal_docs::layouts
