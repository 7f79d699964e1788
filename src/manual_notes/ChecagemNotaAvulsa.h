#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::manual_notes {

// Why a note cannot be stored: the text, how it is shown, the header's page and control it sends
// the user to. `excecao` texts are raised as errors (the header shows them and rolls back); a
// refusal whose message was already shown (`jaMostrada`) only stops the post.
struct RecusaNota {
    enum class Tipo { Erro, Informacao };
    QString mensagem{};
    Tipo tipo = Tipo::Erro;
    QString titulo{};        // a caption of its own ("Cliente bloqueado"), else none
    QString foco{};          // the header's control: "serie", "categoria", "nota_referencia", "equipamento_ecf", "numero_cupom", "data_cupom"
    int pagina = -1;       // the header's page shown first, -1 none
    bool excecao = false;
    bool jaMostrada = false;
};

// The note row as it is about to be posted, what the header shows and what the checks' queries
// read for it.
struct NotaParaGravar {
    // the row
    QVariant dataEmissao, dataSaida, totalProdutos, codigoIndice;
    QString serie;
    QVariant numeroCupomFiscal;
    QVariant notaSaida;
    QString situacao;
    QVariant finalidadeEmissao;
    QVariant categoria;
    QString idNotaFiscalReferencia;
    QString operacao;
    QString numeroPedido;
    QVariant codigoCliente, sequencialTransportadora, sequencialPorto;
    double valorTotal = 0;
    bool inserindo = false;
    bool categoriaMudou = false; // edited with another category than the stored one

    // the header
    int vCategoria = 0; // the category's NFE_PRODUTOR_RURAL
    int nfeTransferenciaIcms = 0;
    bool painelNotaReferencia = false;
    bool painelCupomFiscal = false;
    bool pnlEmbarque = false;
    QString equipamentoEcf, numeroCupomTexto, dataCupomTexto, propriedadeRural;

    // what the queries read
    std::optional<QVariant> numeroGravado;          // NOTA_SAIDA stored under the key, when the row is stored
    std::optional<double> valorTotalGravado;        // VALOR_TOTAL stored, when editing
    bool categoriaAtiva = true;                     // CategoriaPedidoAtiva (shows its own message)
    bool clienteBloqueado = false;                  // the customer's latest block row is "B"
    QVariant sequencialCondicaoPagamento;           // of CODIGO_CONDICAO_PAGAMENTO, Null when none
    std::optional<std::pair<QVariant, QVariant>> pedido; // SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO of NUMERO_PEDIDO
    QString calculoFaturamento;
    QString ufPropriedade;                          // the property's city's UF, empty without one
    bool titulosBaixados = false;
    bool instrucaoManual = false;                   // a title of the note has a manual instruction
    bool categoriaPermiteAvulsa = false;            // PERMITE_NOTA_AVULSA = 1
    bool categoriaPermitidaEmpresa = false;         // program 4488, a Null category read as 0
    bool bloqueiaNumeracao = false;                 // an insert of an NF-e company in production
    bool clienteAtivo = true, transportadoraAtiva = true;
};

// What the checks give: the row's completed values (by column), what the save's unit must do, or
// the first refusal.
struct ChecagemNota {
    std::vector<std::pair<QString, QVariant>> valores;
    bool apagaTitulos = false;  // titles and their automatic instructions deleted (a changed total)
    bool travaTabelas = false;  // the outgoing and entry note tables locked for the unit
    std::optional<RecusaNota> recusa;
    QString passoRecusado;      // the step's name
};

// One named step of the checks before a post.
struct PassoChecagem {
    const char* nome;
    std::optional<RecusaNota> (*passo)(const NotaParaGravar&, ChecagemNota&);
};

// The 22 steps in their order.
const std::vector<PassoChecagem>& PassosChecagem();

// Runs the steps in order up to the first refusal.
ChecagemNota ChecaNota(const NotaParaGravar& nota);

} // namespace tulva::manual_notes
