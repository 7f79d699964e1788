#pragma once

#include "frame/TF_Print_Form.h"
#include "manual_notes/RegrasCertificado.h"
#include "platform/Exports.h"
#include "platform/printing/MatrixPrinter.h"

#include <QDate>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace tulva::platform {
class Connection;
class Query;
}

namespace tulva::manual_notes {

// "Parâmetros de Impressão do Certificado / Guia": the free data of a sanitary certificate or a
// transit guide for the current note of the manual-note list (F_Nota_Avulsa), printed by the
// layout routine the settings name (imprime_certificado_inspecao, imprime_guia_transito). The
// layouts are exports of kind ImpressaoCertificadoInspecao or ImpressaoGuiaTransito taking the
// address of F_Rel_Nota_Avulsa_Certificado_Inspecao; they walk Q_Relatorio, print on RDprint1,
// fill the public fields and call back VerificaDiversos, RemoveChar and the totals blocks.
//
// "&Visualiza" previews and "&Imprime" prints: no document type chosen is refused, a note without
// printable products ('I' only) is refused with "Não há produtos para imprimir!", the printer
// takes the layout's geometry, the job is opened, the routine called and the job closed. A
// routine not configured or not exported shows the dispatcher's message (the empty job prints
// nothing); a routine that raises leaves no job open: the job is discarded and the error reaches
// the error form.
class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public frame::TF_Print_Form {
    Q_OBJECT
public:
    // idNotaFiscal: the document manager's document the form is opened for (its company's name
    // and city are printed by the totals blocks).
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal, QWidget* parent = nullptr);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

    // "Tipo Documento": -1 nothing chosen, 0 "Guia Trânsito", 1 "Certificado Sanitário".
    int TipoDocumento() const;
    QButtonGroup* rgTipoDocumento = nullptr;
    QRadioButton* rbGuia = nullptr;
    QRadioButton* rbCertificado = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edGrau1 = nullptr;
    QLineEdit* edGrau2 = nullptr;
    QSpinBox* edVias = nullptr;
    QTimeEdit* AdrockDateTimeEdit3 = nullptr;
    QLineEdit* edNumeroLacre = nullptr;
    QLineEdit* edtEstabelecimentoOrigem = nullptr;
    QLineEdit* edMeioTransporte = nullptr;
    QLineEdit* edPlaca = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* EdtSif = nullptr;
    QLabel* LblSIF = nullptr;

    platform::Query* Q_Relatorio = nullptr;
    platform::Query* Q_Verifica_Imprime_Dados = nullptr;
    platform::Query* Q_Parametro_Impressao = nullptr;

    platform::MatrixPrinter RDprint1;

    // Read and written by the layouts; all start at zero, empty or false and are never reset.
    double Total_Quantidade = 0, Total_Peso = 0;
    double Total_Formulario_Qtde = 0, Total_Formulario_Peso = 0;
    QString Consignatario_Ini, Destino_Ini;
    QString Consignatario_Fim, Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;

    // The routines the configured names are looked up in (this library's exports unless a caller
    // gives others).
    platform::ExportTable Exportacoes;
    // The date the certificate blocks print; the calendar's today when empty.
    QDate Hoje;

    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override { B_VisualizaClick(sender); }
    void ExecutaImpressaoCertificado();
    void ExecutaImpressaoGuia();

    // After a layout set Consignatario_Ini, Destino_Ini and its totals for a printed row: the row's
    // consignee and destination kept, ImprimeDiversos decided on the form's first call.
    void VerificaDiversos();
    static QString RemoveChar(const QString& linha) { return manual_notes::RemoveChar(linha); }
    // Whether the current note's products are edible (non-zero), read by the note's key; no
    // product row is refused with "Não há produtos para imprimir!".
    int VerificaProdutoComestivelNaoComestivel();

    // The totals blocks the layouts call at each page end and at the end.
    void ImprimeTotaisCertificadoSanitario() { ImprimeTotais(BlocoTotais::CertificadoSanitario); }
    void ImprimeTotaisCertificadoSanitarioOrtembe() { ImprimeTotais(BlocoTotais::CertificadoSanitarioOrtembe); }
    void ImprimeTotaisGuiaTransitoOrtembe() { ImprimeTotais(BlocoTotais::GuiaTransitoOrtembe); }
    void ImprimeTotaisGuiaTransitoNuvari() { ImprimeTotais(BlocoTotais::GuiaTransitoNuvari); }
    void ImprimeTotaisGuiaTransitoDastrelo() { ImprimeTotais(BlocoTotais::GuiaTransitoDastrelo); }
    void ImprimeTotais(BlocoTotais bloco);
    // What a block reads, as the form holds it now.
    DadosTotais DadosDosTotais(BlocoTotais bloco);

protected:
    void FormShow() override;

private:
    platform::Connection& banco() const;
    void Executa(const QString& configuracao, platform::ExportKind tipo, const QString& mensagem);

    double idNotaFiscal_;
    int col_ = 0; // column offset of the totals blocks: nothing sets it
};

// The form while it is shown, as the layouts receive it.
extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

} // namespace tulva::manual_notes
