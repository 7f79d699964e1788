#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace tulva::entry_notes::detail {

// What the detail window's opening reads to lay itself out: the installation's settings, the
// note's state and the flags of its category.
struct EntradaLayout {
    int visualizaNumeroComplemento = 0; // VISUALIZA_NUMERO_COMPLEMENTO
    int documentoNotaEntrada = 0;       // Documento_Nota_Entrada
    int utilizaObjetoCustoEntrada = 0;  // Utiliza_Objeto_Custo_Entrada
    std::optional<QDate> dataSistemaCustoNE; // Data_Sistema_Custo_NE
    int planoContasUnificado = 0;            // plano_contas_unificado
    int codigoPaisEmpresa = 0;

    bool inserindo = false;
    std::optional<QDate> dataEntrada;
    QString origem; // the note's Origem
    int creditoIcmsAtivoPermanente = 0;
    bool abaItensVisivel = true;
    bool abaTransporteVisivel = false;
    int utilizaPlaca = 0;
    QString tipoEntidade; // "E": foreign issuer

    // The category's flags and the workflow switch (TULVA_GER.GRUPO_WORKFLOW, base table 1).
    int obrigaOrdemCompra = 1;
    int contratoDespesa = 0;
    int solicitaBoletimOcorrencia = 0;
    bool validaComissao = false;
    bool validaComissaoCompra = false;
    bool validaFechamentoFreteCompra = false;
    int utilizaWorkflow = 0;
};

// A header edit's place: shown or hidden, its left and its tab order.
struct PosicaoCampo {
    bool visivel = false;
    int esquerda = 0;
    int ordem = 0;
};

struct LayoutDetalhe {
    PosicaoCampo complemento; // DBEdit30
    PosicaoCampo documento;   // DBEdit25
    bool rotuloComplemento = false; // Label29 ("a")
    bool abaContabil = false;

    bool parcelas = false; // the three instalment buttons and their menu items
    bool gradeTitulos = true;
    bool grupoOrdemCompra = false; // GroupBox1
    bool incluirExcluirItem = false;

    bool grupoCusto = false; // GrCusto, the financial distribution

    bool painelDistribuicaoTopo = false; // pnDistribuicaoFinanceiraTopo
    QString rotuloEmpenho;               // the commitment label and column DESCRICAO_EMPENHO
    bool colunasContaContabil = true;    // CONTA and DESCRICAO_CONTA_CONTABIL

    bool boletimOcorrencia = false; // SpeedButton8, SpeedButton9
    bool painelSolicitante = false;
    bool camposPlaca = false;

    bool painelContaAgente = false;
    bool painelFechamento = false;
    QString legendaFechamento; // caption of the closing panel when it shows

    QString legendaImpostos;                // the taxes group
    std::optional<QString> legendaTotalItem; // the item grid's total column, only for "IVA"
    bool mascaraNumeroNota = true;           // nota_entrada keeps its display format and edit mask
};

// The layout the detail window's FormShow gives itself for a note under the given settings.
LayoutDetalhe LayoutAoAbrir(const EntradaLayout& e);

} // namespace tulva::entry_notes::detail
