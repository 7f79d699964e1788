#pragma once

#include "entry_notes/xml_import/MotorImportacao.h"
#include "frame/TF_DetailGrid5.h"
#include "platform/DBGrid.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QSplitter;
class QTabWidget;
class QWidget;

namespace tulva::platform {
class DBGrid;
class DBRadioGroup;
class DataSource;
class Query;
class TNumEdit;
}

namespace tulva::entry_notes::xml_import {

// The import form of a generation: a thin window over its engine (`motor()`), built from the
// generation's profile. The three windows below are this one with their own class; what differs
// between them is the profile's. It opens maximised. Closing it asks nothing (it edits no
// MainTable); a window created with an owner frees itself when closed, so its caller holds it
// through a QPointer, while one created without an owner stays its creator's.
class JanelaImportacao : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    JanelaImportacao(Geracao geracao, platform::Connection& banco, QWidget* parent = nullptr);

    MotorImportacao& motor() { return *motor_; }

    // The controls the later steps and the tests reach by name.
    QLabel *L_Documento = nullptr, *L_Remetente = nullptr, *L_Valor = nullptr, *lblCategoria = nullptr;
    QLabel *Label8 = nullptr, *lbPreenchimento = nullptr;
    QDateEdit *edt_DataEmi = nullptr, *edt_Data = nullptr;
    platform::TNumEdit* edt_CategoriaEntrada = nullptr;
    QPushButton *b_Pesquisa = nullptr, *btnPreview = nullptr, *btnVisualizaRegrasImpostos = nullptr;
    QWidget* pnTopoDireito = nullptr;
    QGroupBox *gbOrdemCompra = nullptr, *gbBoletimOcorrencia = nullptr, *gbOrdemCompraAnimais = nullptr, *gbContratoDespesas = nullptr;
    platform::DBGrid *cxGrid1 = nullptr, *cxGrid2 = nullptr, *cxGrid3 = nullptr, *cxGrid5 = nullptr;
    QWidget *pTituloPagar = nullptr, *grpDocReferenciados = nullptr, *GBDistribuicao = nullptr;
    QWidget *pnlDocRefNaoEncontrado = nullptr, *pnlGerandoNota = nullptr;
    // The attached orders as lines of year "/" number: hidden in the newest form's order box,
    // in the header of the older ones; disabled in all.
    QPlainTextEdit* Memo_OrdemCompra = nullptr;
    // The order buttons: the newest form's add and remove beside its grid, the older forms' add
    // and "Limpar" beside the memo.
    // The distribution's include and exclude buttons beside its grid cxGrid5.
    QPushButton *BIncluirDistribuicao = nullptr, *BExcluirDistribuicao = nullptr;
    // The occurrence-report box: its grid and its add (the customer, then the lookup) and remove
    // (asked) buttons.
    platform::DBGrid* grd_BoletimOcorrencia = nullptr;
    QPushButton *btnAdicionaBO = nullptr, *btnExcluiBO = nullptr;
    // The animal purchase-order box: its grid and its add (the lookup) and remove (asked) buttons.
    platform::DBGrid* grd_OrdCompAnimais = nullptr;
    QPushButton *btnAdicionaOcAnimais = nullptr, *btnExcluiOcAnimais = nullptr;
    // The expense-contract box of the newest form.
    QLineEdit *edtContrato = nullptr, *edtParcela = nullptr;
    QPushButton *btnContrato = nullptr, *btnParcela = nullptr;
    QLabel *txtContrato = nullptr, *txtValor = nullptr;
    QDateEdit* edtDataVencimento = nullptr;
    // btnContratoClick and btnParcelaClick: their lookups in TF_PesquisaGlobal5 ("Iniciado", by the
    // contract, by the title number), the choice into the box and its exit; edtContratoExit.
    // b_PesquisaClick: the categories in TF_PesquisaGlobal5 ("Contendo" on the description); a
    // choice runs the whole category step.
    void b_PesquisaClick();
    void btnContratoClick();
    void btnParcelaClick();
    void edtContratoExit();
    // The titles' add and remove (a CT-e's, while the carrier's plan does not make them).
    QPushButton *sbInserirTitulo = nullptr, *sbExcluirTitulo = nullptr;
    QPushButton *b_add_ordem = nullptr, *b_exclui_ordem = nullptr, *B_OrdemCompra = nullptr, *B_LimpaOC = nullptr;
    // The newest form's financial rule of the occurrence reports: "Reembolso" (R), "Compensação" (C).
    QGroupBox* GRB_RegraFinanceira = nullptr;
    platform::DBRadioGroup* cxDB_RegraFinanceira = nullptr;
    // The cost distribution's pop-up menu: "&Adiciona", "&Modifica" (hidden), "&Exclui".
    QMenu* PopupMenu4 = nullptr;
    // The oldest form: the item grid on the tab "Itens Nota", the attached orders' items on "Itens Compra".
    QTabWidget* pgcItens = nullptr;
    // The lookup buttons of the grids' lookup columns (a click, or F3 on a lookup cell of the item
    // grid or of the distribution's): the lookups of the item-grid and
    // distribution work fill it; it gets the column's field, the dataset on the cell's row.
    std::function<void(const QString& campo)> BotaoPesquisaClick;
    // Between the items (first pane) and the titles, distribution and referenced documents.
    QSplitter* splItens = nullptr;
    platform::Query* qryItensCompra = nullptr;
    platform::DBGrid* grdItensCompra = nullptr;

    // pesquisaCampo: the list of the kind shown in abrePesquisaGlobal, the chosen row's code as
    // text; empty when cancelled or for a kind outside 0 to 10 (then nothing is shown).
    QString pesquisaCampo(int tipo);
    // The shared dialog TF_PesquisaGlobal5 over the list, its values bound: result column 1,
    // word search, operator 3 ("Contendo"), the given default search column.
    QString abrePesquisaGlobal(const QString& sql, const platform::Params& parametros, int colunaPadrao);

    // "&Imprimir Divergencias": today's divergence report of the form's company. Its button
    // stays hidden, and a hidden tool-bar button is disabled too, so callers run it from here.
    void B_NovoClick() override;

    // The category step (the newest form): the typed category and entry date to the engine, its
    // step, then what it decided on the controls; a refusal keeps the focus in the field.
    void edt_CategoriaEntradaExit();

protected:
    // The base's show, then the engine's (switch, load), then what it loaded on the controls.
    void FormShow() override;
    void B_GravaClick() override;

private:
    void mostraCarga();
    void mostraCategoria();
    void mostraTitulos();
    void mostraContrato();
    // cxGrid2DBTableView1FornedeorPropertiesButtonClick: the supplier lookup for the current title.
    void fornecedorTituloClick();
    QShortcut* teclaF3Titulos_ = nullptr;
    QList<platform::GridColumn> colunasItens_; // the item grid's columns as declared, hidden ones included
    // b_add_ordemClick and B_OrdemCompraClick: the order lookup (the shared dialog with the
    // order list, 750 pixels wide), the chosen order to the engine; Cancel changes nothing.
    void adicionaOrdemCompraClick();

    std::unique_ptr<MotorImportacao> motor_;
    QList<QWidget*> controlesOC_; // the older forms' header order controls
};

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public JanelaImportacao {
    Q_OBJECT
public:
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(platform::Connection& banco, QWidget* parent = nullptr)
        : JanelaImportacao(Geracao::V3, banco, parent)
    {
    }
};

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public JanelaImportacao {
    Q_OBJECT
public:
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(platform::Connection& banco, QWidget* parent = nullptr)
        : JanelaImportacao(Geracao::V2, banco, parent)
    {
    }
};

class TF_Nota_Entrada_DE_PARA_Produtos : public JanelaImportacao {
    Q_OBJECT
public:
    TF_Nota_Entrada_DE_PARA_Produtos(platform::Connection& banco, QWidget* parent = nullptr)
        : JanelaImportacao(Geracao::V1, banco, parent)
    {
    }
};

// The import window of a generation, owned by dono.
JanelaImportacao* CriaJanela(Geracao g, platform::Connection& banco, QWidget* dono);

} // namespace tulva::entry_notes::xml_import
