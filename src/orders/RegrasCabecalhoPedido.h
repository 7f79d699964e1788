#pragma once

#include "frame/Recusa.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::orders {

// The order header's rules apart from the detail window (TF_DigitacaoPedidoDetalhe): the typed
// payment condition, price table and charge species, the default species, the NF-e
// freight modalities offered and the freight charge by modality, the customer's order number
// demanded in the NF-e, the species' minimum order and the header-complete step. Table tests in
// tests/orders/RegrasCabecalhoPedidoTest.cpp.

// --- the header complete -----------------------------------------------------------------

// The header flags of a new order: which fields have passed their checks.
struct FlagsCabecalho {
    bool agente = false, cliente = false, secao = false, categoria = false, tabelaPreco = false;
    bool condicaoPagamento = false, especiePagamento = false, notaDevolucao = true, dataEntrega = true;
    bool quantidadePrevista = true;
};
// What the header-complete step does on a new order: start item entry, or put the focus on a box
// (its objectName; empty: nowhere).
struct PassoCabecalhoCompleto {
    bool incluiItem = false;
    QString foco;
};
// The step of the terms' exits (exigeSecao false): a new order whose agent, customer, category,
// delivery date, table, condition, species, return note and predicted quantity all hold starts
// item entry; nothing else. The customer exit's variant (exigeSecao true) also needs the
// section and, on a new order with its agent, focuses the box that precedes the first flag that
// failed (customer: the agent box; section: the customer box; category: the section box; table:
// the category box; condition: the table box; species: the condition box; return note: the
// species box; delivery date: the return-note box; predicted quantity: its own box).
PassoCabecalhoCompleto CabecalhoCompleto(const FlagsCabecalho& f, bool inserindo, bool exigeSecao);

// --- the agent -------------------------------------------------------------------------

// What the agent's exit reads of a typed entity code, in one statement.
struct LeituraAgente {
    bool informado = false;       // a code given, not 0
    bool verifica = false;        // the row has changes and the user is not leaving
    QString filtro;               // vFiltro_digitacao_pedido: "R" region, "E" team
    bool temRegiao = false;       // the order has a region (not 0)
    bool visualizaPedidos = true; // the user's VISUALIZAR_PEDIDOS is not 0
    bool regiaoOk = false;        // the order's region (or, without one, any region) is the agent's with user rows
    bool equipeOk = false;        // the agent is a member of the user's team (the order's, when given)
    bool representanteDigitando = false; // the user is an agent: the team refusal focuses nothing
    bool entidadeEncontrada = false;
    int entidadeAtiva = 0;
};
struct SaidaAgente {
    std::optional<frame::Recusa> recusa;
    bool agenteOk = false;
    bool inativo = false; // the refusal is the inactive entity's, after the agent's columns were written
};
// DBEdit1Exit: the region (mode "R") or the team (mode "E") checks of a typed agent on a row with
// changes, two-line warnings with real line breaks; then Agente_OK and the active entity (error).
SaidaAgente AgenteDigitado(const LeituraAgente& l);

// --- the customer ----------------------------------------------------------------------

// The customer exit's link check: in mode "R" the customer's region must be the order's (or one of
// the agent's regions) and the refusal clears the box; in any other mode the link to the agent.
frame::Recusa RecusaClienteRepresentante(bool porRegiao);
// A customer without a sales region: the three-line information box (no control focused).
frame::Recusa RecusaClienteSemRegiao();
// An address the customer exit checks: the customer's entity or the customer row, with its postal
// code and what that leads to. `existe` false: no row, its checks skipped.
struct EnderecoCliente {
    bool existe = false;
    QString cep;          // the postal code (empty: none)
    bool temCidade = false; // the postal code has a city
    QString cidade;       // the city's key
    QString nomeCidade;
    bool temIbge = false; // the city has its IBGE municipality code
};
// The first failed address check (the entity's, then the customer row's): a warning of two or
// three lines with real line breaks; none when both hold.
std::optional<frame::Recusa> VerificaEnderecoCliente(const EnderecoCliente& entidade, const EnderecoCliente& cliente);
// The customer exit's category: the first candidate of the company's mode is written when it is
// the only category (distinct) or is marked default, and only on a new order or one without a
// category.
bool PropoeCategoriaCliente(int categorias, int padraoPrimeira, bool inserindo, bool semCategoria);
// The inactive customer's error.
frame::Recusa RecusaClienteInativo();

// ResolveRegiaoAgenteCliente, over the agents linked to the customer in its region with user
// rows: none is refused (the customer box focused when it is enabled, else the panel holding
// it); exactly one replaces the order's agent when the agent box holds one, and both exits run
// again.
struct SaidaRegiaoAgente {
    std::optional<frame::Recusa> recusa;
    bool substituiAgente = false;
};
SaidaRegiaoAgente RegiaoAgenteCliente(int agentes, bool agenteInformado, bool caixaClienteHabilitada);

// --- the category ----------------------------------------------------------------------

// What the category's exit reads of a typed category, in one statement each.
struct LeituraCategoria {
    QString descricao;            // of the category when it is active (empty: none)
    bool candidata = false;       // a candidate of the company's mode for the order's agent and customer
    int faturamentoProdutoFalta = 0; // that candidate's FATURAMENTO_PRODUTO_FALTA
    bool temNotaDevolucao = false;   // the order holds a return note
};
struct SaidaCategoria {
    QString descricao;
    bool categoriaOk = false;        // Categoria_OK
    bool limpaNotaDevolucao = false; // NOTA_DEVOLUCAO cleared: the category bills no missing product
    bool painelNotaDevolucao = false; // pnlNotaDevolucao shows
    bool notaDevolucaoOk = true;     // NotaDevolucao_Ok
    std::optional<frame::Recusa> recusa;
};
// DBEdit3Exit with a category typed on a row with unsaved changes: its active description is
// written; a category that is no candidate of the mode is refused (the box focused); one billing
// missing products shows the return-note panel and waits for the note, any other clears it.
SaidaCategoria CategoriaDigitada(const LeituraCategoria& l);

// --- section, remittance customer, team and port -------------------------------------------

// What the section's exit reads: the customer's link to the typed section with its price table.
struct LeituraSecao {
    bool encontrada = false;
    QVariant descricao, numeroTabela, descricaoTabela, sequencialTabela;
};
struct SaidaSecao {
    bool escreve = false; // description, the table's number, description and key written
    QVariant descricao, numeroTabela, descricaoTabela, sequencialTabela;
    bool secaoOk = false; // Secao_OK and TabelaPreco_OK: the section's table skips the table's checks
};
// DBEdit9Exit: an unknown section, or one whose link has no table, changes nothing and says nothing.
SaidaSecao SecaoDigitada(const LeituraSecao& l);

// DBEdit15Exit: the remittance customer linked to the order's agent writes its legal name; any
// other is refused ("Cliente não Encontrado", critical, no abort) and both boxes are cleared.
struct SaidaClienteRemessa {
    QVariant razao;                      // RAZAO_CLIENTE_REMESSA
    bool limpaCliente = false;           // CODIGO_CLIENTE_REMESSA cleared
    std::optional<frame::Recusa> aviso;
};
SaidaClienteRemessa ClienteRemessaDigitado(const QVariant& razaoVinculado);

// dbEquipeVendaExit and DBEdit14Exit: a typed team (one of the user's) or port writes what it
// read; an unknown code empties the description silently.
struct SaidaDescricao {
    QVariant chave, descricao;
};
SaidaDescricao EquipeVendaDigitada(bool encontrada, const QVariant& idEquipe, const QVariant& descricao);
QString PortoDigitado(const QVariant& descricao);

// --- the payment condition -------------------------------------------------------------

// What the payment condition's exit reads of a typed code, in one statement.
struct LeituraCondicaoPagamento {
    QVariant sequencial;       // SEQUENCIAL_CONDICAO_PAGAMENTO; Null: the code is not registered
    QString descricao;         // empty for a code that is not registered
    bool autorizada = false;   // allowed for the customer's situation in the company, with instalments
    bool temParcelas = false;  // the code has instalment rows
    bool validaTabela = false; // tulva_ven.condicao_valida_tabela for the order's table number
};
struct SaidaCondicaoPagamento {
    bool verifica = false; // the checks ran: the key and description below are written to the row
    QVariant sequencial;
    QString descricao;
    bool condicaoOk = false; // CondicaoPagamento_OK := true, the header-complete step, the discounts and credit
    std::optional<frame::Recusa> recusa;
};
// DBEdit6Exit with its box filled: a registered code, or an unregistered one other than "0",
// is checked on a row with unsaved changes (its key and description written first): allowed for
// the customer (error), with instalments, valid for the order's price table (warnings). The
// unregistered code "0" passes untouched, as the save's checks refuse it.
SaidaCondicaoPagamento CondicaoPagamentoDigitada(const QString& codigo, bool registroAlterado, const LeituraCondicaoPagamento& l);

// --- the price table -------------------------------------------------------------------

// What decides whether a price table is the order's: its links and company as the order sees them.
struct DonoTabelaPreco {
    bool doCliente = false;         // linked to the order's customer (CLIENTE_TABELA_PRECO)
    bool doRepresentante = false;   // linked to the order's agent (TABELA_PRECO_REPRESENTANTE)
    bool clienteTemTabelas = false; // the customer has some table of its own in CLIENTE_TABELA_PRECO
    bool descentralizada = false;   // tabela_preco_descentralizada 1
    bool daEmpresa = false;         // the table's CODIGO_EMPRESA is the order's company
};
// The customer's tables are the order's; the agent's only when the customer has none; with
// decentralised tables either only in the order's company.
bool TabelaPertencePedido(const DonoTabelaPreco& d);

// What the price table's exit reads of a typed number, in one statement.
struct LeituraTabelaPreco {
    QString situacao;            // the situation of the latest occurrence of the tables of that number ('B' blocked)
    bool pertence = false;       // a table of that number is the customer's or, without customer tables, the agent's
    QVariant sequencial;         // that table's key
    QString tipoPreco;           // and its TIPO_PRECO,
    QVariant tipoQtdeNegociada;  // TIPO_QTDE_NEGOCIADA (Null read as 'I')
    int variacaoUnidadeVendida = 0;
    QString descricao;           // DESCRICAO by the settings (any company, or the order's company)
    bool paisIndice = false;     // codigo_pais_empresa "5860": the table's currency index follows
    bool temIndice = false;      // the table of the order's company has an index
    QString descricaoIndice;
    double codigoIndice = 0;
    QString tipoQtdeIndice;      // NVL(TIPO_QTDE_NEGOCIADA, 'I') of that table
    int variacaoIndice = 0;      // NVL(VARIACAO_UNIDADE_VENDIDA, 0) of that table
};
struct SaidaTabelaPreco {
    std::optional<frame::Recusa> recusa; // blocked, or not the customer's or the agent's
    QVariant sequencial;
    QString tipoPreco;
    QVariant tipoQtdeNegociada;      // Null: the column emptied (the index step without an index row)
    QVariant variacaoUnidadeVendida;
    QString descricao;               // with " - " and the index's description for country 5860
    bool exibirQtdeNegociadaMix = false; // the list's vExibirQtdeNegociadaMixProduto
    bool qtdeNegociadaPorItem = false;   // the list's vQtdeNegociadaPorItem
    bool colunasUnidades = false;        // the items' "Nº Itens" and "Preço Mínimo" shown
    std::optional<double> indiceDolar;   // IndiceDolarTabela, for country 5860
};
// DBEdit5Exit with a number typed on a row with unsaved changes: a table whose latest occurrence
// is 'B' is refused, then one that is neither the customer's nor (the customer having none) the
// agent's; otherwise its type, negotiated-quantity flags, description and, for country 5860, its
// currency index.
SaidaTabelaPreco TabelaPrecoDigitada(const LeituraTabelaPreco& l);

// --- the charge species ----------------------------------------------------------------

// The default charge species (buscaEspecieCobrancaPadrao): of the customer's species permitted for
// the condition (in the order read, with their PADRAO) the first marked default, else the first;
// without any, the species of the customer's latest invoiced order of the category (0 or Null: none);
// then the company's id_especie_cobranca_padrao.
struct EspecieCliente {
    double especie = 0;
    int padrao = 0;
};
double EspecieCobrancaPadrao(const QList<EspecieCliente>& doCliente, const QVariant& ultimoPedidoFaturado,
                             const QVariant& padraoEmpresa);

// What the charge species' exit reads of a typed species, in one statement.
struct LeituraEspecie {
    bool condicaoInformada = false; // SEQUENCIAL_CONDICAO_PAGAMENTO > 0
    bool encontrada = false;        // registered and permitted for the condition
    QString descricao;
    QString tipo;
    QString validaMinimoParcelas;   // "1": the minimum instalment value applies
    double valorMinimoParcela = 0;
    bool buscaAutomatica = false;   // busca_especie_cobranca_venda 1: neither list is checked
    bool especiesDoCliente = false; // especie_pagamento_cliente not 0: the customer's list decides
    bool doCliente = false;         // in ESPECIE_COBRANCA_CLIENTE of the order's customer
    bool doRepresentante = false;   // in ESPECIE_COBRANCA_REPRES of the order's agent
};
struct SaidaEspecie {
    std::optional<frame::Recusa> recusa;
    bool limpa = false;       // the refused species: description and minimum text cleared
    bool escreve = false;     // description, type and minimum text written
    QString descricao, tipo, valorMinimo;
    bool especieOk = false;   // EspeciePagamento_OK
    bool cartao = false;      // the card panel shows (type "CT")
};
// DBEdit11Exit with a species typed on a row with unsaved changes.
SaidaEspecie EspecieDigitada(const LeituraEspecie& l);

// --- the customer's defaults -------------------------------------------------------------

// The terms a newly chosen customer brings (the customer exit, on a row with changes, the user not
// leaving), each step over what it read in one statement.

// A price table the customer or the agent may take.
struct TabelaCandidata {
    QVariant numero, sequencial, descricao, tipoPreco, tipoQtdeNegociada, variacao;
};
struct LeituraTabelasCliente {
    int tabelasCliente = 0;       // the customer's tables, not cancelled (of the order's company when decentralised)
    TabelaCandidata doCliente;    // the first of them, its default first
    int tabelasRepresentante = 0; // the agent's, on the same conditions
    TabelaCandidata doRepresentante;
    bool pedidoTemTabela = false; // the order's NUMERO_TABELA before the step
};
struct SaidaTabelasCliente {
    std::optional<TabelaCandidata> escreve;
    std::optional<bool> caixaAberta; // the table box and its button: open (white) or locked (grey); none: as they are
    bool tabelaOk = false;           // TabelaPreco_OK := true
};
// A customer without sections: its own first table is written (the box open when it has two or
// more, locked with one); without tables of its own the box opens, and an order still without a
// table takes the agent's only table (locked), opens the box when the agent has none, and keeps
// what it holds when he has several.
SaidaTabelasCliente TabelaPrecoCliente(const LeituraTabelasCliente& l);

// A payment condition the customer's situation allows and the order's table accepts.
struct CondicaoCandidata {
    QVariant codigo, sequencial, descricao;
};
struct LeituraCondicoesCliente {
    int condicoes = 0;                      // distinct conditions of the situation valid for the table
    CondicaoCandidata primeira;             // the single one when there is one
    std::optional<CondicaoCandidata> principal; // the first of them marked PRINCIPAL 1
};
struct SaidaCondicaoCliente {
    std::optional<CondicaoCandidata> escreve;
    bool caixaAberta = true; // the condition box and its button
    bool condicaoOk = false; // CondicaoPagamento_OK := true
};
// A single condition is written and locked with CondicaoPagamento_OK; otherwise the situation's
// main one is written (the flag left to the condition's exit) and the box stays open.
SaidaCondicaoCliente CondicaoPagamentoCliente(const LeituraCondicoesCliente& l);

// The species by link (the row in edit or insert).
struct LeituraEspecieVinculo {
    int especiesCliente = 0;       // rows of ESPECIE_COBRANCA_CLIENTE of the order's customer
    QVariant especieCliente;       // the single one
    bool buscaAutomatica = false;  // busca_especie_cobranca_venda not 0
    int especiesRepresentante = 0; // rows of ESPECIE_COBRANCA_REPRES of the order's agent
    QVariant especieRepresentante; // the single one
};
struct SaidaEspecieVinculo {
    enum Acao {
        Nada,
        Digita,     // the species box gets `especie`, its exit runs, the box locked
        Automatica, // buscaEspecieCobrancaPadrao with its description and minimum, the box locked
    };
    Acao acao = Nada;
    QVariant especie;
};
// One species of the customer's is typed in the box; without any, the automatic default, or (the
// user choosing) the agent's only species.
SaidaEspecieVinculo EspecieVinculoCliente(const LeituraEspecieVinculo& l);

// A species as the order row takes it.
struct EspecieCandidata {
    QVariant especie;
    int padrao = 0;
    QString descricao, tipo, validaMinimoParcelas;
    double valorMinimoParcela = 0;
};
// DESCR_VALOR_MIN_PARCELA: the minimum instalment ",0.00" when VALIDA_MINIMO_PARCELAS is "1", else "Não há".
QString TextoValorMinimoParcela(const QString& validaMinimoParcelas, double valorMinimoParcela);
struct LeituraEspeciesCliente {
    QList<EspecieCandidata> permitidas; // the customer's species permitted for the condition, the default first
    bool buscaAutomatica = false;
    int especiesRepresentante = 0;
    EspecieCandidata doRepresentante;   // the agent's single species
};
struct SaidaEspeciesCliente {
    int especiePagamentoCliente = 0;       // especie_pagamento_cliente
    int especiePagamentoClientePadrao = 0; // especie_pagamento_cliente_padrao
    std::optional<EspecieCandidata> escreve; // ID, description, type and minimum text written
    std::optional<bool> caixaAberta;         // the species box and its button
    bool especieOk = false;                  // EspeciePagamento_OK := true
};
// A single permitted species is written and locked with EspeciePagamento_OK; several with one
// default write the default, locked with the automatic species and open otherwise; several
// without a default take the agent's only species; several defaults change nothing.
SaidaEspeciesCliente EspeciesPermitidasCliente(const LeituraEspeciesCliente& l);

// --- freight ----------------------------------------------------------------------------

// Whether the company's NF-e layout (PARAMETROS.VERSAO_XML_NFE, Null read as "0") offers the
// modality: a first character that is a digit below 4 leaves out 3 and 4 (own transport, which
// the layouts before 4.00 do not know); any other first character offers every code.
bool ModalidadeFreteOferecida(const QString& versaoXmlNfe, int codigo);

struct ModalidadeFrete {
    int codigo = 0;
    QString descricao;
    int padrao = 0;          // 1: proposed first
    int cobrarFreteVenda = 0;
};
// What the order's freight box lists (Q_ModalidadePadrao), from every modality of
// TULVA_FIS.MODALIDADE_FRETE_NFE: the ones the layout offers; the customer's own modality (Null:
// none) once, with PADRAO 1 and the customer's COBRAR_FRETE_VENDA; any other with PADRAO 1 when it
// is the company's FRETE_PADRAO, and the charge off. PADRAO descending, then code: the customer's
// own comes before the company's default when both are given. The text is code + " - " +
// description, at most 120 characters.
QList<ModalidadeFrete> ModalidadesFrete(const QList<ModalidadeFrete>& todas, const QString& versaoXmlNfe,
                                        const QVariant& modalidadeCliente, int cobrarFreteCliente,
                                        const QVariant& fretePadraoEmpresa);

// The freight charge box and the freight value by the order's modality: only 0 (CIF) and 3 (own
// transport of the sender) let the freight be charged to the customer; any other code unticks
// the box, writes COBRAR_FRETE_VENDA 0 and disables it. A closed order leaves the box's enabling
// and the value box's editing as they are.
struct CobrancaFrete {
    std::optional<bool> caixaHabilitada; // chkCobrarFrete: nothing when left as it is
    bool zeraCobranca = false;           // COBRAR_FRETE_VENDA := 0
    std::optional<bool> valorEditavel;   // edtValorFrete editable (white) or read-only (grey)
    bool zeraValor = false;              // VALOR_FRETE := 0
};
// modalidade: the order's CODIGO_MODALIDADE_FRETE (Null reads as 0, as the stored orders without
// one have always been read);
// cobrar: COBRAR_FRETE_VENDA as the change handler then reads it; emEdicao: the row is being
// edited or inserted.
CobrancaFrete RegraCobrancaFrete(const QVariant& modalidade, int fechado, int cobrar, double valorFrete, bool emEdicao);

// --- the customer's order number ---------------------------------------------------------

// ValidaPedidoCliente: a customer whose NF-e must carry its purchase-order number
// (EXIGE_INF_PEDIDO_COMPRA_XML 1) refuses an order with items whose PEDIDO_CLIENTE is empty or
// "S/N". Nothing to say: no refusal.
std::optional<QString> ValidaPedidoCliente(int exigeInfPedidoCompraXml, int itens, const QString& pedidoCliente);

// --- the species' minimum order ---------------------------------------------------------

// What validaPedidoMinimoEspecie reads.
struct EntradaPedidoMinimo {
    int especiePagamentoCliente = 0;   // the customer's own species for the condition: no check
    int itensExpedidosSemQuantidade = 0;
    bool temMinimo = false;            // a TULVA_FIN.ESPECIE_COBRANCA_REPRES row of the species and agent
    QVariant pedidoMinimo;             // its PEDIDO_MINIMO (Null: 0)
    int itens = 0;                     // the order's items
    double totalPedido = 0;            // the items' value, cancelled items excluded
    QVariant especie;                  // ID_ESPECIE_COBRANCA, for the message
    bool gravando = false;             // GravandoPedido
    bool fechando = false;             // FechandoPedido
    bool saindo = false;               // sair
};
struct DecisaoPedidoMinimo {
    enum Acao {
        NadaAVerificar, // no check (the customer's own species, or no minimum and no items): the
                        // closing question stays, permiteFechar as it was
        Recusa,         // below the minimum while saving or closing: error box, flags off, abort
        Pergunta,       // below the minimum while leaving: go on typing (OK, Esc, closing the
                        // box) or give the items up (Cancel)
        Segue,          // accepted: save a row in edit unless leaving; permiteFechar true
    };
    Acao acao = NadaAVerificar;
    QString texto; // the box's text for Recusa and Pergunta
};
DecisaoPedidoMinimo DecidePedidoMinimo(const EntradaPedidoMinimo& e);

} // namespace tulva::orders
