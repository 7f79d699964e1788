#pragma once

#include "frame/TF_Single_Form.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
}

namespace tulva::manual_notes {

// "Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados": the documents a note
// references, chosen among the electronic documents of the system (entry or outgoing, of an
// entity, a category and a period) or typed as the access key of a document issued by another
// party. Made by the header for one "A&diciona" and released after it.
//
// "&Confirmar" stores every checked document, or the typed key, in one unit: a refused key, no
// document chosen or an error stores nothing and leaves the window open.
class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public frame::TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget* dono);

    double vSeqeuncialNotaSaida = 0; // the note's key, set by the header

    QPushButton* B_Localizar = nullptr;
    QPushButton* B_Confirmar = nullptr;
    QPushButton* B_Cancelar = nullptr;
    QRadioButton* rbEntrada = nullptr;
    QRadioButton* rbSaida = nullptr;
    QRadioButton* rbTerceiro = nullptr;
    QWidget* pnlFiltros = nullptr;
    QLineEdit* edtCategoria = nullptr;
    QLabel* lblCategoria = nullptr;
    QPushButton* b_categoria = nullptr;
    QLineEdit* edtEntidade = nullptr;
    QLabel* lblEntidade = nullptr;
    QPushButton* b_entidade = nullptr;
    QDateEdit* edtEmissaoInicial = nullptr;
    QDateEdit* edtEmissaoFinal = nullptr;
    QWidget* pnlChave = nullptr;
    QLineEdit* edtChaveAcesso = nullptr;
    platform::Query* Q_Documentos = nullptr; // the documents found, a check column SEL
    platform::DataSource* DS_Documentos = nullptr;
    platform::DBGrid* grdDocumentos = nullptr;

    // "Entrada", "Saída" (filters and grid, the category back to all, the search run) or
    // "Terceiro" (the key alone).
    void TipoClick();
    // The category's and the entity's exits: their labels.
    void edtCategoriaExit();
    void edtEntidadeExit();
    // "&Localizar": the documents of the entity of the checked kind, category and period not yet
    // referenced by the note (an outgoing one never the note itself), every one unchecked.
    void B_LocalizarClick();
    // "&Confirmar".
    void B_ConfirmarClick();
    void b_categoriaClick();
    void b_entidadeClick();

protected:
    // The issue dates from 30 days ago to today, the note's customer as the entity, the filters
    // and grid shown.
    void FormShow() override;

private:
    int tipoDocumento() const; // 0 "Entrada", 1 "Saída", 2 "Terceiro"
};

} // namespace tulva::manual_notes
