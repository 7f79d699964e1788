#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace tulva::receivables::devolucoes {

// One returned item (a product of the returned order and what comes back of it).
struct ItemDevolvido {
    double SEQUENCIAL_PRODUTO = 0;
    QString TIPO_UNIDADE_MEDIDA;
    double QUANTIDADE = 0;
    double QUANTIDADE_CAIXAS = 0;
    double VALOR_UNITARIO = 0;
    QString UNIDADE_MEDIDA_FATURAMENTO;
    double QUANTIDADE_FATURAMENTO = 0;
    double VALOR_UNITARIO_FATURAMENTO = 0;
    double VALOR_UNITARIO_TABELA = 0;
    double DESCONTO = 0;
};

// The goods return in progress: filled by whoever starts a return, read by the windows the
// return opens (the instructions window, the settlement console, the return order), and given
// back with the finished flag and the return identifier. A plain value: the holder owns it and
// hands the windows a reference for as long as the return runs.
struct ContextoDevolucao {
    // The return types, by the index of the returns window's option group.
    enum Tipo {
        Devolucao = 0,
        Refaturamento = 1,
        Instrucoes = 2,
        Bonificacao = 3,
        RetornoBonificacao = 4,
        DevolucaoRejeitada = 5,
        Classificacao = 6,
        DevolucaoTituloPagar = 7,
        DevolucaoAbatimentoOutraVenda = 8,
    };
    enum Extensao { Parcial = 0, Integral = 1 };

    double codigoEmpresa = 0;
    int tipo = Devolucao;
    int extensao = Parcial;
    bool quebraPeso = false;
    double sequencialPedido = 0;  // the returned order
    int pedidoAgrupado = 0;       // 1: invoiced through a grouped order, whose note and titles stand for it
    double sequencialNotaSaida = 0;
    std::vector<ItemDevolvido> itens; // Q_WorkItemPedido
    int itemAtual = -1;               // the current returned item, -1 when none

    // Totals of the returned items.
    double TOTAL_DESCONTO = 0;
    double TOTAL_DESCONTO_2 = 0;
    double TOTAL_VALOR_ICMS_ST = 0;
    double TOTAL_GERAL = 0;
    double DESCONTO_SOBREPRECO = 0;

    QString composicaoComissao; // COMPOSICAO of the commission type of the order's sales agent

    // The company's return parameters (TULVA_FIN.PARAMETROS) as read when the return started.
    QVariant codigo_instrucao_parcial;
    QVariant codigo_instrucao_integral;
    QVariant codigo_bonificacao;
    QVariant classificacao_sem_envio;
    QVariant devolucao_outra_venda_s_envio;

    double codigoCliente = 0;
    QString nomeCliente;
    double codigoFornecedor = 0; // the customer's supplier code, for a payable to it
    double valorPagar = 0;

    // Transport of the returned goods.
    QString placaVeiculo;
    QString numeroLacre;
    double sequencialTransportadora = 0;

    double idDevolucaoPedido = 0; // TULVA_VEN.DEVOLUCAO_PEDIDO's row, once the return wrote it
    int finalizada = 0;           // 1 when the return is concluded, 0 when it was cancelled
    int assistenteExecutando = 0; // 1 while the return's wizard runs

    // Removes the current returned item; the next one (or the last, at the end) becomes current,
    // -1 when none is left. Nothing happens without a current item.
    void RemoveItemAtual();
};

// The open titles of the returned order (parameter SEQUENCIAL_PEDIDO, and codigo_empresa_local,
// Null for every local company), with the columns "Chave", "Numero", "Codigo Empresa",
// "Especie", "Favorecido", "Vencimento", "Valor", NUMERO_TITULO_BANCO, ABATIMENTO and
// VALOR_ABERTO.
QString SqlTitulosAbertosPedido();

// The open titles the settlement console lists, one text for both its modes: the columns of
// TULVA_FIN.V_TITULO_RECEBER_ABERTO the list shows, stages and filters on (the favoured party
// DESCRICAO, CODIGO_ESPECIE, DIAS_ATRASO counted from the server's day, VALOR_ABERTO ...) with
// VALOR_MULTA, VALOR_MORA and VALOR_ATUALIZADO at DATA_BASE from the one rule of valores_titulo;
// the rows those of filtro, a condition of the caller's own text over the view (alias v, values
// bound by name, never part of it). The text ends in a WHERE clause over the alias z that the
// console appends its conditions to.
QString SqlTitulosAbertos(const QString& filtro);

// The open titles for the settlement in return mode: SqlTitulosAbertos of company EMPRESA (LOCAL
// its local company, Null for any), the companies the user may work with not asked.
QString SqlTitulosAbertosRecebimento();

} // namespace tulva::receivables::devolucoes
