#pragma once

// "Modalidade de Pagamento": one payment modality row of the payable being edited (the payable
// detail's modality query, the window's MainTable), on the paying bank's page. The payable detail
// creates it once and opens it for every row it adds or alters, so the show step brings every
// control back to the page's declared state before it arranges the page for that row: controls
// locked for a closed entry note or a payee never stay locked for the next title's row.

#include "frame/TF_DetailGrid2.h"
#include "payables/modality/ArranjoBancosVista.h"
#include "payables/modality/ArranjoPagforHsbc.h"
#include "payables/modality/BancosFornecedor.h"
#include "payables/modality/CodigosDigitados.h"
#include "payables/modality/CodigosTributo.h"
#include "payables/modality/DespachoModalidade.h"
#include "payables/modality/EscolhasModalidade.h"
#include "payables/modality/PaginasModalidade.h"
#include "payables/titles/JanelasTitulosPagar.h"

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tulva::frame {
class LeitorSerial;
}
namespace tulva::platform {
class DataSource;
class DBEdit;
class MemDataset;
} // namespace tulva::platform
namespace tulva::payables::titles {
class TF_Titulo_Pagar;
}

namespace tulva::payables::modality {

// Fills titles/' slot Fabricas().modalidade with this window (at tulvafat's start-up), so the
// payable detail's modality tab opens it over its rows.
void RegistraJanelaModalidade();

class TF_Titulo_Pagar_Detalhe_Modalidade : public frame::TF_DetailGrid2, public titles::JanelaModalidadeTitulo {
    Q_OBJECT
public:
    // The payables list holds the payable (Q_TituloPagar) and the goods-return flag
    // (utiliza_devolucao); the opener's modality query becomes MainTable at each opening.
    TF_Titulo_Pagar_Detalhe_Modalidade(titles::TF_Titulo_Pagar& lista, platform::DataSource* fonte, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // Whether the payable belongs to a closed entry note (the payable detail's v_nota_entrada_fechado).
    std::function<bool()> NotaEntradaFechada;

    // What the payable detail's modality tab uses.
    frame::TF_DetailGrid2& janelaModalidade() override { return *this; }
    // A new row: its key from TULVA_FIN.SQ_TITULO_PAGAR_MODALIDADE, the title, modality "01"
    // "Crédito Conta Corrente", the zero amounts and index 1, the value the rows leave of the
    // updated value (ValorNovaLinha) and TIPO_CONTA "2" or "1" as the supplier's register says.
    void DepoisDeInserir(platform::Query& linha, const titles::TotaisModalidadeTitulo& totais) override;
    // Before a row is written: every boleto field of the grid into the row, then the row's checks
    // in their order (ChecaLinhaModalidade), their writes applied; a refusal shown (warning or
    // error, no title) with the focus on the Bradesco PAGFOR page's value or modality list when
    // that can take it, then a silent abort.
    void AntesDeGravar(platform::Query& linha, const titles::TotaisModalidadeTitulo& totais) override;

    void MostraTabBanco();
    void MostraFormaLancamento();
    void ConfiguraLeitor();
    void MontaGridCamposBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    void SetarCodBarraBoleto();
    // A boleto code edit of the member table left, or Enter in it (checks, then the cut).
    void SaiCodigoBoleto(QLineEdit& edit);
    void EnterCodigoBoleto(QLineEdit& edit);
    // The utility and tax bill sub-page of the row's paying bank: its entry mode ("B" the barcode
    // typed and the blocks read-only, any other the blocks typed; the due date locked when the
    // barcode carries one, the value always), its barcode edit left and a line block left (the
    // decisions of CodigosDigitados applied: a refusal shown with its focus, then a silent abort).
    void LayoutContasTributos(const QString& modo);
    void SaiCodigoContaTributo(const MembroContaTributo& membro);
    void SaiBlocoContaTributo(const MembroContaTributo& membro, int indice);
    // The Banco do Brasil list's item chosen (its index and text) into the row, then the arrangement.
    void EscolheModalidadeBB(int item, const QString& texto);
    // A fixed-list page's item chosen: its text into the row, its chooser's table applied (the
    // Santander supplier bank and the supplier's PIX key read bound), its boxes shown, the PIX
    // sub-page and Itaú's account tab, then the arrangement.
    void EscolheModalidade(const Escolhedor& escolhedor, int item);
    // The Bradesco PAGFOR or HSBC list's item chosen: its code and text, then the page's own
    // arrangement with its defaults (the blank HSBC item writes its text only).
    void EscolheModalidadePropria(Pagina pagina, int item);
    // A page's own arrangement applied: tabs, caption, looks, controls, writes, then the bank exits.
    void AplicaArranjoProprio(Pagina pagina, const ArranjoProprio& arranjo);
    // The DOC/TED type's click: the first "Finalidade" hidden for "D (Mesma Titularidade)".
    void TipoDocTedClick();
    // Banrisul's (or Safra's) clearing channel clicked: Banrisul's PIX controls, the key cleared
    // for another modality, "PIX" with another modality refused.
    void CompensacaoBanrisulClick();
    // A view-based bank's page arranged for the row's modality, then a new row's columns adjusted
    // (ArranjoBancosVista's tables), and Banrisul's key type's click (its account edits editable or
    // read-only).
    void MostraFormaLancamentoVista(Pagina pagina);
    // A view-based page's lookup lists reopened for the row's paying bank (kConsultasModalidade).
    void AbreConsultasModalidade();
    // A lookup's lists on a page; each list of the page shown on the row's code.
    QList<QComboBox*> ListasConsulta(Pagina p, const ConsultaModalidade& c) const;
    void MostraCodigosListas(Pagina p);
    // "&Atualizar Fornecedor": after the question, where the payable's supplier is paid (the row's
    // bank account, or for a PIX row of 341, 237, 41 and 637 its key type and key) written into its
    // register in one bound statement, only with the right to update here, and recorded in the
    // audit log with the old and new data; a refusal, an unknown supplier or an error warns.
    void B_AtualizaCadFornClick();
    void ClicaTipoChaveBanrisul();
    // A page's "Tipo Lay-Out" choice into its member's barcode captions.
    void LegendaLeiauteBoleto(Pagina pagina);
    void FormShow() override;
    void Grava() override;

    // A supplier-bank lookup of its member: the chosen bank into CODIGO_BANCO_FORNECEDOR and the
    // member's exit handling at once; a cancelled lookup changes nothing.
    void PesquisaBancoFornecedor(const MembroPesquisaBanco& membro);
    // The supplier-bank edit of an account sub-page left (the bank's name into BANCO_CREDITO).
    void SaiContaBancoFornecedor(const MembroSaidaConta& membro);
    // The supplier-bank edit of a bill sub-page left (the name label, the default barcode type,
    // then the barcode-type edit's exit).
    void SaiBoletoBancoFornecedor(const MembroSaidaBoleto& membro);
    // The paying bank's lookup (banks with a remittance routine) and its exit: the supplier bank
    // of a row being written (a new row's empty one; an edited row's only when its paying bank is
    // no longer the one it was shown with), the bank's name and layout, a bank without a layout
    // refused with every page hidden, then the bank's page.
    void PesquisaBancoPagador();
    void DBEdit2Exit();
    // A payment code's lookup and exit (its parameter's reference and description; an unknown
    // code clears both), and Citibank's branch left (its city in the label).
    void PesquisaCodigoPagamento(const MembroCodigoPagamento& membro);
    void SaiCodigoPagamento(const MembroCodigoPagamento& membro);
    void SaiFilialCitibank();
    // The bank register, modal, released when it closes.
    void CadastraBancos();

    // The page of the row's paying bank (by leiaute_pagfor for 237).
    Pagina PaginaAtual() const;

    QString leiaute_pagfor;
    QString V_ModalidadePagamento;
    double NovoCodBanco = 0;

    platform::DBEdit* DBEdit2 = nullptr; // CODIGO_BANCO_MODALIDADE
    QPushButton* SpeedButton6 = nullptr; // bank lookup
    QPushButton* SpeedButton7 = nullptr; // bank register
    QPushButton* B_AtualizaCadForn = nullptr;
    QPushButton* B_Leitor = nullptr;
    QTabWidget* PageControl1 = nullptr;
    WidgetsModalidade paginas;
    platform::MemDataset* Q_Grid = nullptr;
    platform::DataSource* DS_Grid = nullptr;
    frame::LeitorSerial* ComPortLeitor = nullptr;

protected:
    void B_GravaClick() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct EstadoDeclarado {
        QPointer<QWidget> widget;
        bool oculto = false;
        bool habilitado = true;
        bool somenteLeitura = false;
        QPalette paleta;
    };
    void GuardaEstadoDeclarado();
    void RestauraEstadoDeclarado();
    void AplicaArranjo(const Arranjo& arranjo);
    void AplicaArranjoVista(Pagina pagina, const ArranjoVista& arranjo);
    EntradaVista LeEntradaVista(Pagina pagina) const;
    // The payable's supplier's PIX key and key type in its register (one bound read).
    ChaveFornecedor ChaveDoTitulo() const;
    EstadoTela LeEstadoTela() const;
    void MostraPagina(QWidget* pagina, bool visivel);
    void ConfereChavePix();
    void Escreve(const QString& coluna, const QVariant& valor);
    void AplicaDecisaoCodigo(QLineEdit& edit, const MembroCodigoBoleto& membro, const DecisaoCodigoBoleto& decisao);
    bool LinhaDigitavelEscolhida(const MembroCodigoBoleto& membro) const;
    void AplicaDecisaoContaTributo(const MembroContaTributo& membro, QWidget* remetente, const DecisaoContaTributo& d);
    QDate EmissaoTitulo() const;

    // F3 in an edit clicks its lookup button under the member's rule.
    void AoF3(QWidget* edit, QAbstractButton* botao, GuardaF3 guarda);
    platform::Connection& banco() const;
    QVariant NomeBanco(const QVariant& codigo) const;

    titles::TF_Titulo_Pagar& lista_;
    QHash<QObject*, std::function<bool()>> f3_;
    QVariant bancoPagadorMostrado_; // the paying bank the row had when the window showed it
    std::vector<EstadoDeclarado> declarado_;
    bool montandoGrid_ = false;
};

} // namespace tulva::payables::modality
