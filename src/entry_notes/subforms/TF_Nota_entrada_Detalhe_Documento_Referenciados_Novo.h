#pragma once

#include "entry_notes/subforms/RegrasDocumentosReferenciados.h"
#include "frame/TF_DetailGrid5.h"
#include "platform/Sql.h"

#include <QVariant>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tulva::platform {
class Connection;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBText;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes {
class DocumentosReferenciadosNotaEntrada;
}

namespace tulva::entry_notes::subforms {

// What the check before the post reads from the database for the row (FatosDocumento): whether
// another row of the note (not `idLinha`, the row itself when it is stored) names the same
// document, the other rows' apportionment, the typed producer note's property (the raiser's?
// its document, its state's SEFAZ code) and, for a romaneio typed alone, its available notes.
FatosDocumento LeFatosDocumento(platform::Connection& banco, const LinhaDocumento& l, std::optional<qlonglong> notaResolvida,
                                const QVariant& idLinha);

// "Detalhes Documentos Relacionados": one row of the note's related documents, the current row of
// the detail window's list (base/'s DocumentosReferenciadosNotaEntrada), edited in place. The
// page shown follows the note's kind ("NE" another entry note, "NS" an outgoing note or a whole
// romaneio, "RG" a producer note of a cattle reception, "NP" a producer note typed by hand, "CT"
// a CT-e); each looks its documents up (every value bound, only companies the user may see) and
// fills the row's key and display columns. "&Grava" checks the row (ChecaDocumento) before the
// save; a typed romaneio becomes one row per available outgoing note inside the save's unit, and
// for kind "NS" the rows of no outgoing note are taken away in that same unit. Made per use by
// the detail window (slot documentosReferenciados).
class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(DocumentosReferenciadosNotaEntrada& detalhe);

    QTabWidget* pc_Notas = nullptr;
    QWidget* ts_nota_entrada = nullptr;
    QWidget* ts_nota_saida = nullptr;
    QWidget* TabNFP = nullptr;
    QWidget* TabNP = nullptr;
    QWidget* TabCTe = nullptr;

    // "Nota Entrada"
    platform::DBEdit* edt_fornecedor_cliente_ne = nullptr; // CODIGO_FORNECEDOR: the CNPJ of the related note's party
    QPushButton* b_fornecedor_cliente_ne = nullptr;
    platform::DBText* txt_cliente_fornecedor_ne = nullptr;
    platform::DBEdit* edt_numero_nota_ne = nullptr;
    QPushButton* b_numero_nota_ne = nullptr;
    platform::DBEdit* edt_especie_ne = nullptr;
    platform::DBEdit* edt_serie_ne = nullptr;
    platform::DBEdit* DBEditChaveAcessoNE = nullptr;
    platform::DBText* txt_data_entrada_ne = nullptr;
    platform::DBEdit* DBEditValorRateio = nullptr;
    QLabel* lblValorRateio = nullptr;
    // "Nota Saída"
    platform::DBEdit* edt_romaneio_ns = nullptr;
    QPushButton* b_romaneio_ns = nullptr;
    platform::DBEdit* edt_numero_nota_ns = nullptr;
    QPushButton* b_numero_nota_ns = nullptr;
    QLabel* txt_numero_documento_ns = nullptr;
    platform::DBEdit* edt_especie_ns = nullptr;
    platform::DBEdit* edt_serie_ns = nullptr;
    platform::DBEdit* dbeditChaveAcessoNS = nullptr;
    // "Recebimento de Gado"
    platform::DBEdit* edtforn = nullptr;
    QPushButton* B_FORN = nullptr;
    platform::DBText* txt_descricao_fornecedor = nullptr;
    platform::DBEdit* EDTnfp = nullptr;
    QPushButton* BT_NFP = nullptr;
    platform::DBText* txt_descricao_nota = nullptr;
    platform::DBEdit* edtSerie = nullptr;
    platform::DBEdit* Editvalor = nullptr;
    platform::DBEdit* edtRecebimento = nullptr;
    QPushButton* b_recebimento = nullptr;
    platform::DBText* txt_valor_frete = nullptr;
    // "Nota Fiscal Produtor"
    platform::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    platform::DBComboBox* DBComboBox1 = nullptr;
    platform::DBEdit* DBEdit10ChaveAcesso = nullptr;
    platform::DBEdit* DBEdit1 = nullptr;
    platform::DBEdit* DBEdit8 = nullptr;
    platform::DBEdit* DBEdit2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    platform::DBText* DBText1 = nullptr;
    platform::DBEdit* DBEdit3 = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    platform::DBText* DBText2 = nullptr;
    platform::DBDateEdit* AdrockDBDateTimeEdit2 = nullptr;
    // "CT-e"
    platform::DBEdit* edtNumeroCTe = nullptr;
    QPushButton* spbBuscaCTe = nullptr;
    platform::DBEdit* edtEspecieCTe = nullptr;
    platform::DBEdit* edtSerieCTe = nullptr;
    platform::DBEdit* edtChaveAcessoCTe = nullptr;
    platform::DBText* txt_data_emissao_cte = nullptr;

    platform::Query* Q_modeloDocumentoFiscal = nullptr;
    platform::DataSource* DS_DocumentoFiscal = nullptr;

    QVariant nota_entrada_relacionada; // the chosen entry note (Null when none)
    QVariant nota_saida_relacionada;   // the chosen outgoing note (Null when none)

    void limparCampos();
    void b_fornecedor_cliente_neClick();
    void edt_fornecedor_cliente_neExit();
    void b_numero_nota_neClick();
    void edt_numero_nota_neExit();
    void b_romaneio_nsClick();
    void edt_romaneio_nsExit();
    void b_numero_nota_nsClick();
    void edt_numero_nota_nsExit(bool daPesquisa);
    void B_FORNClick();
    void edtfornExit();
    void BT_NFPClick();
    void EDTnfpExit();
    void b_recebimentoClick();
    void edtRecebimentoExit();
    void DBLookupComboBox1CloseUp();
    void SpeedButton3Click();
    void DBEdit2Exit();
    void SpeedButton12Click();
    void DBEdit3Exit();
    void spbBuscaCTeClick();
    void edtNumeroCTeExit();
    // Whether the romaneio (or the outgoing note's romaneio) may be linked: a hook that answers
    // true; what a category flag should restrict is not decided.
    bool verificaRomaneioRelacionado(const QVariant& notaSaida, const QVariant& romaneio);

    void B_NovoClick() override;
    void B_GravaClick() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Query& linha();
    platform::Query& notaRow();
    QVariant le(const char* campo);
    void poe(const char* campo, const QVariant& valor);
    QString tipoNota();
    QVariant notaChave();
    QVariant entidadeParte();
    void mostraPagina(QWidget* pagina, bool visivel);
    // The row as the check reads it, the facts it needs, and the check itself: refuses (shown,
    // aborting) or completes the row and prepares the romaneio's rows for the save's unit.
    bool ChecaAntesDeGravar();
    // The row checked and saved ("&Grava" and "&Novo"); false when the check refused it.
    bool GravaDocumento();
    void Pesquisa(const QString& sql, const platform::Params& params, int coluna, int operador, int colunaPadrao,
                  QVariant& resultado);

    DocumentosReferenciadosNotaEntrada& detalhe_;
    double vPecuaristaOld = 0;
    QVariant result;
    QString seq_anterior, seq_atual, cgc_anterior, cgc_atual, rom_anterior, rom_atual;
    std::vector<LinhaRomaneio> romaneioPendente_;
};

} // namespace tulva::entry_notes::subforms
