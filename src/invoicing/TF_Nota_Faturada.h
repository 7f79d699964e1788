#pragma once

#include "frame/TF_Single_Form.h"
#include "integrations/freight/TF_GerarFrete.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PrintDialog.h"

#include <QFile>
#include <QPointer>

namespace tulva::platform {
class DataSource;
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::invoicing {

// The invoiced-notes browser: the notes of one romaneio (Q_Nota_Fiscal, several chosen at once in
// DBGrid1). It sets receivables' F_Nota_Faturada while it lives (the titles list relates a title
// saved from a note to its current note), and hands the print layouts the address of a variable
// that holds it: they read and set the fields and routines below.
//
// "&Nota Fiscal" and "&Duplicata" dispatch to the configured layouts (imprime_nota_saida,
// imprime_duplicata); "&Detalhes" opens the current note in "Detalhes Nota Fiscal". The freight
// button reads "Gerar CTRC" while a note of the romaneio has no freight bill, else "CTRC", which
// opens the freight options (TF_Nota_Faturada_CTRC); "Gerar CTRC" opens the freight generation
// (TF_GerarFrete). The boleto print window is disabled with a hint until it arrives.
class TF_Nota_Faturada : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada(QWidget* parent = nullptr);
    ~TF_Nota_Faturada() override;

    // The browser on a romaneio's notes, with the company's parameters of its first note and the
    // romaneio's marchant and distribution counts.
    void AbreNotas(double romaneio);
    double romaneio() const { return romaneio_; }
    // FRETE of the console's current romaneio, set by the console.
    QVariant FreteRomaneio;
    // What the freight generation takes: the romaneio and its FRETE, the current note's company
    // and the chosen notes with their orders.
    integrations::freight::CargaGerarFrete CargaFrete() const;

    // Q_Nota_Fiscal's rows carry their company's CODIGO_EMPRESA, RAZAO_SOCIAL_EMPRESA and SIF, as
    // do Q_Imprime_Nota's, with the exit time HORA_SAIDA.
    // Fields the layouts read and set. sql_impressao: Q_Imprime_Nota's text as designed, ending in
    // its WHERE.
    QString sql_impressao;
    QString clausula_in;
    QString sql_impressao_duplicata;
    QString extenso, texto1, texto2, texto3, CondEspeciais;
    bool VerificouCondEspeciais = false;
    double controla_formulario = 0;
    double numero_nota_inicial = 0;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int num = 0;
    QFile F; // the browser's text file, target of pula_linha

    // The browser's routines (RegrasFaturamento.h).
    static QString RetRec(const QString& texto, int largura);
    static QString RetZero(const QString& texto, int largura);
    void pula_linha();
    // Extenso1: the amount in words, upper case.
    static QString Extenso1(double valor);

    // The matrix printers the layouts configure and print on (design geometry of each), and the
    // printer dialog some layouts ask instead of a printer's Setup.
    platform::MatrixPrinter RDprint, RDprint1, RDprint2, RDprint3, RDprint4, RDPrintDup;
    platform::PrintDialog PrintDialog1;

    platform::Query* Q_Nota_Fiscal = nullptr;
    platform::DataSource* DS_Nota_Fiscal = nullptr;
    // The company's sales parameters: UTILIZA_NFE, TIPO_AMBIENTE, UTILIZA_SELO_FISCAL,
    // IMPRIME_FRETE_NOTA, PERCENTUAL_BASE, SERIE, IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA (parameter
    // CODIGO_EMPRESA).
    platform::Query* Q_Parametros = nullptr;
    platform::Query* Q_VerificaMarchant = nullptr;     // QUANTIDADE: the romaneio's marchant orders
    // The duplicata layouts' queries: the duplicata rows (designed: the titles of collection
    // species 'CA' of the notes; a layout replaces its text) and the notes without titles, a row
    // per instalment of the order's payment condition (the text a layout falls back on), both
    // ending inside their WHERE (fiscal_docs::outputs::SqlDuplicata). AbreNotas chooses
    // sql_impressao_duplicata among the four texts (EscolheTextoDuplicata: the current note's
    // company's line of business, the romaneio's marchant orders or distribution, its orders of
    // commission type 3).
    platform::Query* Q_Impressao_Duplicata = nullptr;
    platform::Query* Q_DuplicataSemTitulo = nullptr;
    // Zelmatra's rows as designed (SqlDuplicataZelmatra.h): the titles of the notes of key 1 with
    // the billing columns; and the titles' observation lines, no statement of its own (Valdrusa's
    // layout sets it).
    platform::Query* Q_Impressao_Duplicata_Zelmatra = nullptr;
    platform::Query* Q_Titulo_Observacao = nullptr;
    platform::Query* Q_VerificaDistribuicao = nullptr; // QUANTIDADE: 1 when the romaneio is distributed
    // The layouts' queries (parameters in brackets): the note cursor, whose text sql_impressao
    // keeps; the items (SEQUENCIAL_NOTA_SAIDA; its own statement a row per product; the texts
    // held by Q_Item_Nota_Frig: products, then text rows, and by Q_Item_Nota_MetodoC: products
    // by the C billing method); the note's titles (Sequencial_Nota_Saida); the ICMS groups'
    // observations (sequencial_nota_saida; Q_Observacao takes the text of Q_Observacao_MetodoC or
    // Q_ObservacaoMarchant); the destination's freight rule (sequencial_nota_saida, TIPO_FRETE);
    // the note's weights (sequencial_nota_saida: PESO_LIQUIDO, PESO_BRUTO); its ICMS lines by CFOP
    // (Sequencial_nota_saida: CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,
    // IMPOSTO_DEBITADO, OBSERVACAO).
    platform::Query* Q_Imprime_Nota = nullptr;
    platform::Query* Q_Item_Nota = nullptr;
    platform::Query* Q_Item_Nota_Frig = nullptr;
    platform::Query* Q_Item_Nota_MetodoC = nullptr;
    // The Linferro form's item statement (SEQUENCIAL_NOTA_SAIDA; TIPO 1 products, 2-11 the texts,
    // QUANTIDADE_REGISTROS and TOTAL_PRODUTOS on every row) and the Urtanel form's, the same with
    // the ICMS groups' texts as kind 12; texts only, never opened themselves.
    platform::Query* Q_Item_Nota_Linferro = nullptr;
    platform::Query* Q_Item_Nota_Geral = nullptr;
    platform::Query* Q_Fatura = nullptr;
    platform::Query* Q_Observacao = nullptr;
    platform::Query* Q_Observacao_MetodoC = nullptr;
    platform::Query* Q_ObservacaoMarchant = nullptr;
    platform::Query* Q_Frete = nullptr;
    // The Valdrusa layouts' items (seq_nota): products by order item, then the note's discounts
    // and its products' ICMS-group texts.
    platform::Query* Q_Item_Nota_Valdrusa = nullptr;
    // The carry-over layouts' items (seq_nota): the products (ID_ITEM_SAIDA_PRODUTO not 0; the
    // invoiced quantity, the unit price net of its discount and their product to 2 places), then
    // rows of key 0: the note's discounts (their kind's description in NOME_PRODUTO), and in
    // OBSERVACAO the ICMS groups' texts, the note's observation and a line per product whose ICMS
    // was retained by substitution. Their titles (Sequencial_Nota_Saida): the order's titles whose
    // number less its last two characters is the note's number, by number; VENCIMENTO "C/APRES."
    // for a category due on presentation, else the due date the installation prints. A product
    // row carries its line's name (NOME_LINHA) and OBSERVACAO_PRODUTO, the product's observation
    // with the item's purchase lot. Zelmatra's observation rows (seq_nota): the ICMS groups' texts
    // of the note's items, 145 characters each.
    platform::Query* Q_Item_Pedido = nullptr;
    platform::Query* Q_TituloNota = nullptr;
    platform::Query* Q_Obs_Zelma = nullptr;
    platform::Query* Q_PesoNota = nullptr;
    platform::Query* Q_Resumo = nullptr;
    // The reference price of a product in a price table (Sequencial_Produto,
    // Sequencial_Tabela_Preco): PRECO, no row without a price above 0.
    platform::Query* Q_VerificaPauta = nullptr;
    platform::Query* Q_VerificaReducao = nullptr;
    // The states of a note's company and destination (codigo_empresa, sequencial_nota_saida):
    // UF_EMPRESA, UF_NOTA.
    platform::Query* Q_PesquisaEmpresa = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* b_detalhe = nullptr;
    QPushButton* b_imprime_nota = nullptr;
    QPushButton* b_imprime_duplicata = nullptr;
    QPushButton* b_imprime_boleto = nullptr;
    QPushButton* b_Exportacao_Frete = nullptr;

    // The chosen notes' keys, in the order shown, with their situation's text.
    QList<std::pair<double, QString>> NotasSelecionadas() const;

    void b_detalheClick();
    void b_imprime_notaClick();
    void b_imprime_duplicataClick();
    void b_imprime_boletoClick();
    void b_Exportacao_FreteClick();
    // The freight button's caption (RegrasFaturamento: LegendaFrete) and state.
    void AtualizaLegendaFrete();

protected:
    void FormShow() override;

private:
    // "Formulário Inicial": the first form number, proposed from the company's last one plus one
    // (a company whose notes go under key 0, `chaveZero`: the highest number of the current note's
    // category's series and species plus one, or in production with electronic notes the next
    // electronic number of them); false when cancelled, "Número Inválido!" and an abort for a text
    // that is no number, and, without electronic notes or in environment 2, another number than
    // the proposal asked to confirm (No aborts) and, under key 0, a number a note of the series and
    // species already has refused (" Já existe uma Nota impressa com este mesmo número!", an abort).
    bool PedeFormularioInicial(double empresa, bool chaveZero);
    double romaneio_ = 0;
};

} // namespace tulva::invoicing
