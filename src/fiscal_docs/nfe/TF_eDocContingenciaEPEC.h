#pragma once

// "Documentos em Contingência EPEC não Autorizados": the notes issued in EPEC and still in
// processing (of every company, and those handed to transmission while the dialog is open), of
// which the user ticks some and has them transmitted through the console's NF-e resolve
// ("Transmitir"), or regenerated in the database first ("Resolver"). Only ticked notes of the
// console's company are transmitted; a ticked note of another company refuses the transmission.

#include "frame/TF_DetailGrid5.h"

class QLabel;
class QTextEdit;

namespace tulva::platform {
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::nfe {

class EnvioNFe;

class TF_eDocContingenciaEPEC : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_eDocContingenciaEPEC(console::TF_eDoc& janela, EnvioNFe& envio);

    // The transmission: with `resolver` each ticked note regenerated first.
    void processarNotasEPEC(bool resolver);
    // The note's document and items regenerated in the database, as one replicated change.
    void regerarNFeEPEC(double id_nota_fiscal);
    // 0 none, 1 all, 2 invert.
    void marcarNotasEPEC(int modo);

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;
    platform::Query* Q_Nota = nullptr;
    platform::DBGrid* DBGNotas = nullptr;
    QLabel *lblTransmQTD = nullptr, *lblAutorizadosQTD = nullptr, *lblErrosQTD = nullptr;
    QTextEdit* RichProgresso = nullptr;
    QPushButton *b_Resolver = nullptr, *b_localiza = nullptr, *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr,
                *b_InverterSelecao = nullptr, *btnExportaRomaneioExcel = nullptr;

protected:
    void FormShow() override;
    void B_GravaClick() override;

private:
    void Q_NotaAfterOpen();
    void Q_NotaAfterScroll();
    void habilitarEdicaoEPEC(bool habilita);
    void exibirLogEPEC(const QString& texto, const QColor& cor);
    void copiarLogGerenciador();
    void abreNotas();

    console::TF_eDoc& janela_;
    EnvioNFe& envio_;
};

} // namespace tulva::fiscal_docs::nfe
