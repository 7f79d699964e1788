// The order header's rules as tables: the header-complete step, freight modalities per NF-e
// layout version and the charge per modality, the customer's order number, the species' minimum
// order, the terms a new customer brings.
#include "orders/RegrasCabecalhoPedido.h"

#include <gtest/gtest.h>

using namespace tulva::orders;

namespace {

const QVariant nulo;

QList<ModalidadeFrete> todas()
{
    return {{0, "CIF"}, {1, "FOB"}, {2, "Terceiros"}, {3, "Próprio Remetente"}, {4, "Próprio Destinatário"}, {9, "Sem Frete"}};
}

std::string codigos(const QList<ModalidadeFrete>& l)
{
    QStringList s;
    for (const auto& m : l) s << QString("%1:%2%3").arg(m.codigo).arg(m.padrao).arg(m.cobrarFreteVenda);
    return s.join(' ').toStdString();
}

// Every flag failing alone, in the customer exit's variant and in the terms' exits, and the
// first of several failing deciding; a header not being inserted or without its agent does nothing.
TEST(RegrasCabecalho, TheHeaderCompleteStepStartsItemEntryOrFocusesTheBoxBeforeTheFirstFailedFlag)
{
    using F = FlagsCabecalho;
    const F completo{.agente = true, .cliente = true, .secao = true, .categoria = true, .tabelaPreco = true,
                     .condicaoPagamento = true, .especiePagamento = true, .notaDevolucao = true, .dataEntrega = true,
                     .quantidadePrevista = true};
    struct Caso {
        bool F::*falha;
        const char* focoDoCliente;
        bool incluiNosTermos; // the terms' exits do not read the section
    };
    const Caso casos[] = {
        {&F::cliente, "DBEdit1", false},
        {&F::secao, "DBEdit2", true},
        {&F::categoria, "DBEdit_Secao", false},
        {&F::tabelaPreco, "DBEdit3", false},
        {&F::condicaoPagamento, "DBEdit5", false},
        {&F::especiePagamento, "DBEdit_Condicao", false},
        {&F::notaDevolucao, "DBEdit11", false},
        {&F::dataEntrega, "DBNotaDevolucao", false},
        {&F::quantidadePrevista, "edtQuantidadePrevista", false},
    };
    for (const Caso& k : casos) {
        F f = completo;
        f.*k.falha = false;
        const auto cliente = CabecalhoCompleto(f, true, true);
        EXPECT_FALSE(cliente.incluiItem) << k.focoDoCliente;
        EXPECT_EQ(cliente.foco, QLatin1String(k.focoDoCliente));
        const auto termos = CabecalhoCompleto(f, true, false);
        EXPECT_EQ(termos.incluiItem, k.incluiNosTermos) << k.focoDoCliente;
        EXPECT_TRUE(termos.foco.isEmpty()) << k.focoDoCliente;
    }

    for (bool exigeSecao : {true, false}) {
        const auto todos = CabecalhoCompleto(completo, true, exigeSecao);
        EXPECT_TRUE(todos.incluiItem);
        EXPECT_TRUE(todos.foco.isEmpty());
    }
    // Several failing: the first in the header's order decides.
    F varios = completo;
    varios.tabelaPreco = varios.especiePagamento = varios.dataEntrega = false;
    EXPECT_EQ(CabecalhoCompleto(varios, true, true).foco, QLatin1String("DBEdit3"));

    // An existing order, or a new one without its agent: neither item entry nor a focus.
    F semAgente = completo;
    semAgente.agente = false;
    semAgente.categoria = false;
    for (const auto& [f, inserindo] : {std::pair{completo, false}, std::pair{semAgente, true}})
        for (bool exigeSecao : {true, false}) {
            const auto p = CabecalhoCompleto(f, inserindo, exigeSecao);
            EXPECT_FALSE(p.incluiItem);
            EXPECT_TRUE(p.foco.isEmpty());
        }
}

TEST(RegrasCabecalho, FreightModalitiesFollowTheLayoutVersionWithTheCustomersOwnFirst)
{
    struct Caso {
        const char* versao;
        QVariant doCliente;
        int cobraCliente;
        QVariant padraoEmpresa;
        const char* lista; // code:PADRAO COBRAR, in order
    };
    const Caso casos[] = {
        {"3.10", nulo, 0, nulo, "0:00 1:00 2:00 9:00"},
        {"", nulo, 0, nulo, "0:00 1:00 2:00 9:00"}, // Null read as "0"
        {"4.00", nulo, 0, nulo, "0:00 1:00 2:00 3:00 4:00 9:00"},
        {"v4", nulo, 0, nulo, "0:00 1:00 2:00 3:00 4:00 9:00"}, // not a digit: every code
        {"4.00", nulo, 0, 2, "2:10 0:00 1:00 3:00 4:00 9:00"},
        // the customer's own (charged) before the company's default of a lower code
        {"4.00", 9, 1, 1, "9:11 1:10 0:00 2:00 3:00 4:00"},
        {"4.00", 3, 1, 3, "3:11 0:00 1:00 2:00 4:00 9:00"},          // the same code listed once
        {"3.10", 3, 1, 1, "1:10 0:00 2:00 9:00"},                    // the layout's bound holds for the customer too
    };
    for (const Caso& c : casos)
        EXPECT_EQ(codigos(ModalidadesFrete(todas(), c.versao, c.doCliente, c.cobraCliente, c.padraoEmpresa)), std::string(c.lista))
            << c.versao << " " << c.doCliente.toString().toStdString();
    const auto l = ModalidadesFrete({{1, QString(130, 'x')}}, "4.00", nulo, 0, nulo);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].descricao.size(), 120);
    EXPECT_TRUE(l[0].descricao.startsWith("1 - xx"));
}

TEST(RegrasCabecalho, OnlyCifAndOwnTransportLetTheFreightBeCharged)
{
    struct Caso {
        QVariant modalidade;
        int fechado, cobrar;
        double valor;
        bool edicao;
        std::optional<bool> caixa;
        bool zeraCobranca;
        std::optional<bool> valorEditavel;
        bool zeraValor;
    };
    const std::optional<bool> deixa;
    const Caso casos[] = {
        {0, 0, 1, 50, true, true, false, true, false},
        {3, 0, 1, 50, true, true, false, true, false},
        {0, 0, 0, 50, true, true, false, false, true},   // not charged: the value goes
        {0, 0, 0, 50, false, true, false, false, false}, // ... only on a row in edit
        {1, 0, 1, 50, true, false, true, false, true},   // FOB: unticked, locked, value 0
        {2, 0, 1, 0, true, false, true, false, false},
        {4, 0, 1, 10, true, false, true, false, true},
        {9, 0, 1, 10, true, false, true, false, true},
        {nulo, 0, 1, 10, true, true, false, true, false}, // Null reads as 0
        {0, 1, 1, 50, true, deixa, false, deixa, false}, // closed: box and value box as they are
        {1, 1, 1, 50, true, false, true, false, true},
    };
    for (const Caso& c : casos) {
        const CobrancaFrete r = RegraCobrancaFrete(c.modalidade, c.fechado, c.cobrar, c.valor, c.edicao);
        const std::string nome = c.modalidade.toString().toStdString() + "/" + std::to_string(c.fechado) + "/"
                                 + std::to_string(c.cobrar) + "/" + std::to_string(c.edicao);
        EXPECT_EQ(r.caixaHabilitada, c.caixa) << nome;
        EXPECT_EQ(r.zeraCobranca, c.zeraCobranca) << nome;
        EXPECT_EQ(r.valorEditavel, c.valorEditavel) << nome;
        EXPECT_EQ(r.zeraValor, c.zeraValor) << nome;
    }
}

TEST(RegrasCabecalho, TheCustomersOrderNumberIsDemandedOnlyWithItems)
{
    const QString msg = "Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!";
    EXPECT_EQ(ValidaPedidoCliente(1, 2, "S/N"), msg);
    EXPECT_EQ(ValidaPedidoCliente(1, 1, ""), msg);
    EXPECT_EQ(ValidaPedidoCliente(1, 0, "S/N"), std::nullopt);
    EXPECT_EQ(ValidaPedidoCliente(0, 2, "S/N"), std::nullopt);
    EXPECT_EQ(ValidaPedidoCliente(1, 2, "0042A"), std::nullopt);
}

TEST(RegrasCabecalho, TheSpeciesMinimumHoldsBackSavingClosingAndLeaving)
{
    using D = DecisaoPedidoMinimo;
    const auto base = [] {
        EntradaPedidoMinimo e;
        e.temMinimo = true;
        e.pedidoMinimo = 500.0;
        e.itens = 2;
        e.totalPedido = 499.99;
        e.especie = 7;
        e.gravando = true;
        return e;
    };
    struct Caso {
        const char* nome;
        EntradaPedidoMinimo e;
        D::Acao acao;
    };
    EntradaPedidoMinimo igual = base(), expedido = base(), propria = base(), semLinha = base(), semItens = base(),
                        nuloMin = base(), fechando = base(), saindo = base(), nemGravaNemFecha = base(),
                        expedidoSemLinha = base(), grande = base();
    igual.totalPedido = 500.00;
    expedido.itensExpedidosSemQuantidade = 1;
    propria.especiePagamentoCliente = 1;
    semLinha.temMinimo = false;
    semItens.itens = 0;
    semItens.totalPedido = 0;
    nuloMin.pedidoMinimo = QVariant();
    fechando.gravando = false;
    fechando.fechando = true;
    saindo.saindo = true;
    nemGravaNemFecha.gravando = false;
    expedidoSemLinha.temMinimo = false;
    expedidoSemLinha.itensExpedidosSemQuantidade = 1;
    grande.pedidoMinimo = 1234567.5;
    grande.totalPedido = 0.5;
    const Caso casos[] = {
        {"499.99 saving", base(), D::Recusa},
        {"500.00", igual, D::Segue},
        {"an item shipped without quantity", expedido, D::Segue},
        {"the customer's own species", propria, D::NadaAVerificar},
        {"no minimum row", semLinha, D::NadaAVerificar},
        {"no items", semItens, D::NadaAVerificar},
        {"Null minimum", nuloMin, D::Segue},
        {"closing", fechando, D::Recusa},
        {"leaving", saindo, D::Pergunta},
        {"neither saving nor closing", nemGravaNemFecha, D::Segue},
        {"shipped, no minimum row", expedidoSemLinha, D::Segue},
        {"large minimum", grande, D::Recusa},
    };
    for (const Caso& c : casos) EXPECT_EQ(DecidePedidoMinimo(c.e).acao, c.acao) << c.nome;
    EXPECT_EQ(DecidePedidoMinimo(base()).texto,
              "O Valor do pedido está abaixo do valor mínimo ( 500,00 ) para a Espécie Pagamento ( 7 )!");
    EXPECT_EQ(DecidePedidoMinimo(saindo).texto,
              "O Valor do pedido está abaixo do valor mínimo ( 500,00 ) para a Espécie Pagamento ( 7 )!\r"
              "Deseja continuar digitando o pedido?");
    EXPECT_EQ(DecidePedidoMinimo(grande).texto,
              "O Valor do pedido está abaixo do valor mínimo ( 1.234.567,50 ) para a Espécie Pagamento ( 7 )!");
}

// The condition's exit over what it read: the unregistered "0" and an unchanged row pass
// untouched; otherwise the key and description are written and the first failing check refuses
// (the customer's situation as an error, instalments and table as warnings).
TEST(RegrasCabecalho, ATypedPaymentConditionIsCheckedForTheCustomerItsInstalmentsAndTheTable)
{
    const LeituraCondicaoPagamento boa{861, "A VISTA 86", true, true, true};
    struct Caso {
        const char* codigo;
        bool alterado;
        LeituraCondicaoPagamento l;
        bool verifica, ok;
        const char* recusa;
        QMessageBox::Icon tipo;
    };
    const auto com = [&](bool autorizada, bool parcelas, bool tabela) {
        LeituraCondicaoPagamento l = boa;
        l.autorizada = autorizada;
        l.temParcelas = parcelas;
        l.validaTabela = tabela;
        return l;
    };
    const Caso casos[] = {
        {"86", true, boa, true, true, "", QMessageBox::NoIcon},
        {"86", false, boa, false, false, "", QMessageBox::NoIcon},
        {"0", true, {}, false, false, "", QMessageBox::NoIcon},
        {"0", true, boa, true, true, "", QMessageBox::NoIcon}, // a registered "0" is checked
        {"99", true, {}, true, false, "Esta Condição de Pagamento não é autorizada para este Cliente!", QMessageBox::Critical},
        {"86", true, com(false, true, true), true, false, "Esta Condição de Pagamento não é autorizada para este Cliente!",
         QMessageBox::Critical},
        {"86", true, com(true, false, true), true, false, "Esta Condição de Pagamento não possui parcelas cadastradas !",
         QMessageBox::Warning},
        {"86", true, com(true, true, false), true, false,
         "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", QMessageBox::Warning},
        {"86", true, com(false, false, false), true, false, "Esta Condição de Pagamento não é autorizada para este Cliente!",
         QMessageBox::Critical},
    };
    for (const Caso& k : casos) {
        const SaidaCondicaoPagamento s = CondicaoPagamentoDigitada(k.codigo, k.alterado, k.l);
        const std::string caso = std::string(k.codigo) + (k.alterado ? " changed " : " unchanged ") + k.recusa;
        EXPECT_EQ(s.verifica, k.verifica) << caso;
        EXPECT_EQ(s.condicaoOk, k.ok) << caso;
        EXPECT_EQ(s.recusa.has_value(), *k.recusa != 0) << caso;
        if (s.recusa) {
            EXPECT_EQ(s.recusa->texto, QString::fromUtf8(k.recusa));
            EXPECT_EQ(s.recusa->tipo, k.tipo) << caso;
            EXPECT_TRUE(s.recusa->campo.isEmpty()) << caso;
        }
        if (s.verifica) {
            EXPECT_EQ(s.sequencial, k.l.sequencial) << caso;
            EXPECT_EQ(s.descricao, k.l.descricao) << caso;
        }
    }
}

// The default species: one of the customer's, the one marked among several, the first without a
// mark; without any, the last invoiced order's, then the company's (also for an order's 0).
TEST(RegrasCabecalho, TheDefaultSpeciesFallsBackFromTheCustomerToTheLastOrderToTheCompany)
{
    const QVariant nada;
    EXPECT_EQ(EspecieCobrancaPadrao({{861, 0}}, 862, 863), 861);
    EXPECT_EQ(EspecieCobrancaPadrao({{861, 0}, {864, 1}}, 862, 863), 864);
    EXPECT_EQ(EspecieCobrancaPadrao({{865, 0}, {861, 0}}, 862, 863), 865);
    EXPECT_EQ(EspecieCobrancaPadrao({}, 862, 863), 862);
    EXPECT_EQ(EspecieCobrancaPadrao({}, 0, 863), 863);
    EXPECT_EQ(EspecieCobrancaPadrao({}, nada, 863), 863);
    EXPECT_EQ(EspecieCobrancaPadrao({}, nada, nada), 0);
}

// The agent's exit: each mode's refusal with its two lines and focus, nothing checked on an
// unchanged row or a blank box, Agente_OK only for a found entity, an inactive one refused.
TEST(RegrasCabecalho, ATypedAgentIsCheckedByTheModesRegionOrTeam)
{
    LeituraAgente base;
    base.informado = base.verifica = base.entidadeEncontrada = true;
    base.entidadeAtiva = 1;
    struct Caso {
        const char* nome;
        LeituraAgente l;
        const char* recusa;
        const char* foco;
        bool ok;
    };
    const auto com = [&](const char* filtro, bool temRegiao, bool visualiza, bool regiaoOk, bool equipeOk) {
        LeituraAgente l = base;
        l.filtro = filtro;
        l.temRegiao = temRegiao;
        l.visualizaPedidos = visualiza;
        l.regiaoOk = regiaoOk;
        l.equipeOk = equipeOk;
        return l;
    };
    LeituraAgente inalterado = com("R", true, true, false, false);
    inalterado.verifica = false;
    LeituraAgente agenteDigita = com("E", false, true, false, false);
    agenteDigita.representanteDigitando = true;
    LeituraAgente inativo = com("", false, true, false, false);
    inativo.entidadeAtiva = 0;
    LeituraAgente vazio = com("R", true, true, false, false);
    vazio.informado = false;
    const Caso casos[] = {
        {"region, sees all", com("R", true, true, false, true),
         "Este representante não está relacionado com a região de venda ou \nnão há permissões na região de venda para o usuário ! ",
         "DBEdit1", false},
        {"region, own regions", com("R", true, false, false, true),
         "Este representante não está relacionado com pelo a região de venda ou \nnão há permissões nas região de venda para o usuário ! ",
         "DBEdit1", false},
        {"no region", com("R", false, true, false, true),
         "Este representante não está relacionado com pelo menos uma região de venda ou \nnão há permissões nas regiões de venda para o "
         "usuário ! ",
         "", false},
        {"region found", com("R", true, true, true, false), "", "", true},
        {"team", com("E", false, true, true, false),
         "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !", "DBEdit1", false},
        {"team, the user an agent", agenteDigita,
         "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !", "", false},
        {"team found", com("E", false, true, false, true), "", "", true},
        {"by agent", com("", false, true, false, false), "", "", true},
        {"unchanged row", inalterado, "", "", true},
        {"blank box", vazio, "", "", false},
        {"inactive", inativo, "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", "", true},
    };
    for (const Caso& k : casos) {
        const SaidaAgente s = AgenteDigitado(k.l);
        EXPECT_EQ(s.agenteOk, k.ok) << k.nome;
        EXPECT_EQ(s.recusa ? s.recusa->texto : QString(), QString::fromUtf8(k.recusa)) << k.nome;
        if (s.recusa) { EXPECT_EQ(s.recusa->campo, QString::fromUtf8(k.foco)) << k.nome; }
    }
}

// ResolveRegiaoAgenteCliente: no agent of the customer's region refused on the customer box (or
// its panel when the box is closed); a single one replaces a typed agent; several keep it.
TEST(RegrasCabecalho, TheCustomersRegionAgentIsRefusedWhenNoneAndReplacesTheAgentWhenSingle)
{
    struct Caso {
        int agentes;
        bool agenteInformado, caixaCliente;
        const char* foco; // nullptr: no refusal
        bool substitui;
    } const casos[] = {
        {0, true, true, "DBEdit2", false},  {0, false, false, "Panel_AgenteCliente", false}, {1, true, true, nullptr, true},
        {1, false, true, nullptr, false},   {2, true, true, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.agentes << " " << c.agenteInformado << " " << c.caixaCliente);
        const SaidaRegiaoAgente s = RegiaoAgenteCliente(c.agentes, c.agenteInformado, c.caixaCliente);
        ASSERT_EQ(s.recusa.has_value(), c.foco != nullptr);
        if (s.recusa) {
            EXPECT_EQ(s.recusa->texto, "Não existe Representante relacionado com este cliente!");
            EXPECT_EQ(s.recusa->campo, c.foco);
        }
        EXPECT_EQ(s.substituiAgente, c.substitui);
    }
}

// The typed category: a candidate of the mode passes, billing missing products opens the return
// note's panel and waits for the note, any other clears a note it held; no candidate is refused on
// its box (after its description is written).
TEST(RegrasCabecalho, ATypedCategoryIsACandidateOfTheModeAndDecidesTheReturnNote)
{
    struct Caso {
        bool candidata;
        int faltas;
        bool temNota;
        bool ok, limpa, painel, notaOk, recusa;
    } const casos[] = {
        {true, 0, false, true, false, false, true, false}, {true, 0, true, true, true, false, true, false},
        {true, 1, true, true, false, true, false, false},  {true, 1, false, true, false, true, false, false},
        {false, 1, true, false, true, false, true, true},  {false, 0, false, false, false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.candidata << " " << c.faltas << " " << c.temNota);
        const SaidaCategoria s = CategoriaDigitada({"VENDA 86", c.candidata, c.faltas, c.temNota});
        EXPECT_EQ(s.descricao, "VENDA 86");
        EXPECT_EQ(s.categoriaOk, c.ok);
        EXPECT_EQ(s.limpaNotaDevolucao, c.limpa);
        EXPECT_EQ(s.painelNotaDevolucao, c.painel);
        EXPECT_EQ(s.notaDevolucaoOk, c.notaOk);
        ASSERT_EQ(s.recusa.has_value(), c.recusa);
        if (s.recusa) {
            EXPECT_EQ(s.recusa->texto, "Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, "
                                       "ou se está ativa!");
            EXPECT_EQ(s.recusa->campo, "DBEdit3");
        }
    }
}

// The section brings its link's table and sets both flags; an unknown one changes nothing. The
// remittance customer of another agent is refused without an abort and both boxes cleared. The
// team and the port describe what they found, an unknown code silently empties the text.
TEST(RegrasCabecalho, SectionRemittanceTeamAndPortWriteWhatTheyReadAndTellOnlyOfTheRemittance)
{
    const SaidaSecao secao = SecaoDigitada({true, "ACOUGUE", 87, "TABELA 87", 862});
    EXPECT_TRUE(secao.escreve);
    EXPECT_TRUE(secao.secaoOk);
    EXPECT_EQ(secao.numeroTabela.toInt(), 87);
    EXPECT_EQ(secao.sequencialTabela.toInt(), 862);
    EXPECT_EQ(secao.descricao.toString(), "ACOUGUE");
    EXPECT_EQ(secao.descricaoTabela.toString(), "TABELA 87");
    const SaidaSecao desconhecida = SecaoDigitada({});
    EXPECT_FALSE(desconhecida.escreve);
    EXPECT_FALSE(desconhecida.secaoOk);

    const SaidaClienteRemessa vinculado = ClienteRemessaDigitado(QString("MERCADO CENTRAL 86 LTDA"));
    EXPECT_EQ(vinculado.razao.toString(), "MERCADO CENTRAL 86 LTDA");
    EXPECT_FALSE(vinculado.limpaCliente);
    EXPECT_FALSE(vinculado.aviso);
    const SaidaClienteRemessa outro = ClienteRemessaDigitado(nulo);
    EXPECT_TRUE(outro.razao.isNull());
    EXPECT_TRUE(outro.limpaCliente);
    ASSERT_TRUE(outro.aviso);
    EXPECT_EQ(outro.aviso->texto, "Cliente não Encontrado");
    EXPECT_EQ(outro.aviso->tipo, QMessageBox::Critical);
    EXPECT_TRUE(outro.aviso->campo.isEmpty());

    const SaidaDescricao equipe = EquipeVendaDigitada(true, 861, QString("EQUIPE 86"));
    EXPECT_EQ(equipe.chave.toInt(), 861);
    EXPECT_EQ(equipe.descricao.toString(), "EQUIPE 86");
    const SaidaDescricao semEquipe = EquipeVendaDigitada(false, 861, QString("EQUIPE 86"));
    EXPECT_TRUE(semEquipe.chave.isNull());
    EXPECT_TRUE(semEquipe.descricao.isNull());
    EXPECT_EQ(PortoDigitado(QString("PORTO DE SANTOS")), "PORTO DE SANTOS");
    EXPECT_EQ(PortoDigitado(nulo), "");
}

// Whose price table it is: the customer's tables always, the agent's only while the customer has
// none of its own, and with decentralised tables only those of the order's company.
TEST(RegrasCabecalho, APriceTableIsTheCustomersOrWithoutCustomerTablesTheAgentsInTheCompanyWhenDecentralised)
{
    struct Caso {
        bool doCliente, doRepresentante, clienteTemTabelas, descentralizada, daEmpresa;
        bool pertence;
    } const casos[] = {
        // without customer tables: the agent's, in any company unless decentralised
        {false, true, false, false, false, true},
        {false, true, false, false, true, true},
        {false, true, false, true, true, true},
        {false, true, false, true, false, false},
        {false, false, false, false, true, false},
        {false, false, false, true, true, false},
        // with customer tables: only the customer's, the agent's no longer
        {true, false, true, false, false, true},
        {true, true, true, false, true, true},
        {true, false, true, true, true, true},
        {true, true, true, true, false, false},
        {false, true, true, false, true, false},
        {false, true, true, true, true, false},
        {false, false, true, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "cliente " << c.doCliente << " representante " << c.doRepresentante
                                        << " cliente com tabelas " << c.clienteTemTabelas << " descentralizada "
                                        << c.descentralizada << " da empresa " << c.daEmpresa);
        EXPECT_EQ(TabelaPertencePedido({.doCliente = c.doCliente,
                                        .doRepresentante = c.doRepresentante,
                                        .clienteTemTabelas = c.clienteTemTabelas,
                                        .descentralizada = c.descentralizada,
                                        .daEmpresa = c.daEmpresa}),
                  c.pertence);
    }
}

// The typed price table: blocked before anything (even one of the customer's), then not the
// customer's nor the agent's; an accepted one brings its type and its negotiated-quantity flags
// (per order "P" or per item "I" only with a unit variation), and for country 5860 its currency
// index (the index's table's flags; without an index row the flags and columns emptied, index 0).
TEST(RegrasCabecalho, ATypedPriceTableIsRefusedBlockedThenNotOwnedAndBringsItsFlagsAndIndex)
{
    const auto leitura = [](const char* situacao, bool pertence) {
        LeituraTabelaPreco l;
        l.situacao = situacao;
        l.pertence = pertence;
        l.sequencial = 862;
        l.tipoPreco = "CO";
        l.tipoQtdeNegociada = QString("P");
        l.variacaoUnidadeVendida = 1;
        l.descricao = "TABELA MIX 87";
        return l;
    };
    struct Recusada {
        const char* situacao;
        bool pertence;
        const char* texto;
    } const recusadas[] = {
        {"B", true, "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {"B", false, "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {"L", false, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
        {"", false, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
    };
    for (const Recusada& c : recusadas) {
        SCOPED_TRACE(testing::Message() << c.situacao << " " << c.pertence);
        const SaidaTabelaPreco s = TabelaPrecoDigitada(leitura(c.situacao, c.pertence));
        ASSERT_TRUE(s.recusa);
        EXPECT_EQ(s.recusa->texto, c.texto);
        EXPECT_EQ(s.recusa->campo, "DBEdit5");
        EXPECT_TRUE(s.sequencial.isNull()) << "a refused table writes no key";
        EXPECT_FALSE(s.indiceDolar);
    }

    struct Aceita {
        const char* tipoQtde;
        int variacao;
        bool mix, porItem, colunas;
    } const aceitas[] = {
        {"P", 1, true, false, true}, {"I", 1, false, true, true}, {"P", 0, false, false, false},
        {"I", 2, false, false, true}, {"", 1, false, false, true},
    };
    for (const Aceita& c : aceitas) {
        SCOPED_TRACE(testing::Message() << c.tipoQtde << " " << c.variacao);
        LeituraTabelaPreco l = leitura("", true);
        l.tipoQtdeNegociada = QString(c.tipoQtde);
        l.variacaoUnidadeVendida = c.variacao;
        const SaidaTabelaPreco s = TabelaPrecoDigitada(l);
        EXPECT_FALSE(s.recusa);
        EXPECT_EQ(s.sequencial.toInt(), 862);
        EXPECT_EQ(s.tipoPreco, "CO");
        EXPECT_EQ(s.descricao, "TABELA MIX 87");
        EXPECT_EQ(s.exibirQtdeNegociadaMix, c.mix);
        EXPECT_EQ(s.qtdeNegociadaPorItem, c.porItem);
        EXPECT_EQ(s.colunasUnidades, c.colunas);
        EXPECT_FALSE(s.indiceDolar) << "outside country 5860";
    }

    LeituraTabelaPreco comIndice = leitura("L", true);
    comIndice.paisIndice = comIndice.temIndice = true;
    comIndice.descricaoIndice = "DOLAR";
    comIndice.codigoIndice = 7;
    comIndice.tipoQtdeIndice = "I";
    comIndice.variacaoIndice = 1;
    const SaidaTabelaPreco i = TabelaPrecoDigitada(comIndice);
    EXPECT_EQ(i.descricao, "TABELA MIX 87 - DOLAR");
    ASSERT_TRUE(i.indiceDolar);
    EXPECT_EQ(*i.indiceDolar, 7);
    EXPECT_EQ(i.tipoQtdeNegociada.toString(), "I");
    EXPECT_EQ(i.variacaoUnidadeVendida.toInt(), 1);
    EXPECT_FALSE(i.exibirQtdeNegociadaMix);
    EXPECT_TRUE(i.qtdeNegociadaPorItem);

    LeituraTabelaPreco semIndice = leitura("L", true);
    semIndice.paisIndice = true;
    const SaidaTabelaPreco n = TabelaPrecoDigitada(semIndice);
    EXPECT_EQ(n.descricao, "TABELA MIX 87");
    ASSERT_TRUE(n.indiceDolar);
    EXPECT_EQ(*n.indiceDolar, 0);
    EXPECT_TRUE(n.tipoQtdeNegociada.isNull());
    EXPECT_TRUE(n.variacaoUnidadeVendida.isNull());
    EXPECT_FALSE(n.exibirQtdeNegociadaMix || n.qtdeNegociadaPorItem || n.colunasUnidades);
}

// The typed charge species: with a condition, one not permitted for it is refused and cleared;
// then (unless the species is found automatically) the customer's list decides while the customer
// has species, the agent's otherwise; an accepted card species shows the card panel. Without a
// condition nothing is described, the owner checks still run.
TEST(RegrasCabecalho, ATypedSpeciesIsPermittedForTheConditionThenTheCustomersOrTheAgents)
{
    struct Caso {
        bool condicao, encontrada, automatica, listaCliente, doCliente, doAgente;
        const char* recusa; // nullptr: accepted
        bool limpa, escreve, cartao;
    } const casos[] = {
        {true, false, false, true, true, true, "Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!", true,
         false, false},
        {true, true, false, true, false, true, "Essa Espécie Cobrança não é autorizada para este Cliente!", false, true, false},
        {true, true, false, false, true, false, "Essa Espécie Cobrança não é deste Representante!", false, true, false},
        {true, true, false, true, true, false, nullptr, false, true, true},
        {true, true, false, false, false, true, nullptr, false, true, true},
        {true, true, true, true, false, false, nullptr, false, true, true},
        {false, false, false, false, false, false, "Essa Espécie Cobrança não é deste Representante!", false, false, false},
        {false, false, false, false, false, true, nullptr, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.condicao << c.encontrada << c.automatica << c.listaCliente << c.doCliente << c.doAgente);
        LeituraEspecie l;
        l.condicaoInformada = c.condicao;
        l.encontrada = c.encontrada;
        l.descricao = "CARTAO 86";
        l.tipo = "CT";
        l.validaMinimoParcelas = "1";
        l.valorMinimoParcela = 1250.5;
        l.buscaAutomatica = c.automatica;
        l.especiesDoCliente = c.listaCliente;
        l.doCliente = c.doCliente;
        l.doRepresentante = c.doAgente;
        const SaidaEspecie s = EspecieDigitada(l);
        ASSERT_EQ(s.recusa.has_value(), c.recusa != nullptr);
        if (s.recusa) { EXPECT_EQ(s.recusa->texto, c.recusa); }
        EXPECT_EQ(s.especieOk, c.recusa == nullptr);
        EXPECT_EQ(s.limpa, c.limpa);
        EXPECT_EQ(s.escreve, c.escreve);
        if (s.escreve) {
            EXPECT_EQ(s.descricao, "CARTAO 86");
            EXPECT_EQ(s.tipo, "CT");
            EXPECT_EQ(s.valorMinimo, "1.250,50");
        }
        EXPECT_EQ(s.cartao, c.cartao);
    }
}

} // namespace

// The customer's address checks in their order: the entity's postal code, its city, the city's
// IBGE code, then the same of the customer row; a missing row skips its checks.
TEST(RegrasCabecalho, TheCustomersAddressIsCheckedEntityFirstThenTheCustomerRow)
{
    const EnderecoCliente ok{true, "79002-000", true, "8601", "Campo Grande", true};
    const EnderecoCliente semLinha{};
    const EnderecoCliente semCep{true, " ", false, {}, {}, false};
    const EnderecoCliente semCidade{true, "79002-000", false, {}, {}, false};
    const EnderecoCliente semIbge{true, "79002-000", true, "8601", "Campo Grande", false};
    struct Caso {
        EnderecoCliente entidade, cliente;
        const char* texto; // empty: accepted
    };
    const Caso casos[] = {
        {ok, ok, ""},
        {semLinha, semLinha, ""},
        {semCep, semCep, "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!"},
        {semCidade, ok, "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: 79002-000"},
        {semIbge, ok, "Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: 8601 - Campo Grande"},
        {ok, semCep, "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!"},
        {semLinha, semCidade, "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: 79002-000"},
        {ok, semIbge, "Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: 8601 - Campo Grande"},
    };
    for (const Caso& c : casos) {
        const auto r = VerificaEnderecoCliente(c.entidade, c.cliente);
        EXPECT_EQ(r ? r->texto.toStdString() : std::string(), c.texto);
        if (r) { EXPECT_EQ(r->tipo, QMessageBox::Warning); }
    }
}

// The customer's category: the only one, or a first marked default, on a new order or one without
// a category; two without a default, none, or an order that has its category keep what it holds.
TEST(RegrasCabecalho, TheCustomersCategoryIsProposedWhenSingleOrDefault)
{
    struct Caso {
        int categorias, padraoPrimeira;
        bool inserindo, semCategoria, propoe;
    };
    const Caso casos[] = {
        {1, 0, true, true, true},   {2, 1, true, false, true},  {2, 1, false, true, true},  {2, 0, true, true, false},
        {0, 0, true, true, false},  {1, 1, false, false, false}, {3, 1, false, true, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PropoeCategoriaCliente(c.categorias, c.padraoPrimeira, c.inserindo, c.semCategoria), c.propoe)
            << c.categorias << " " << c.padraoPrimeira << " " << c.inserindo << " " << c.semCategoria;
}

// The customer's price table: its own first (the box open from two tables, locked with one);
// without its own the agent's only table of an order still without one (locked), the box open
// when the agent has none, and nothing changed with several or when the order already has one.
TEST(RegrasCabecalho, TheCustomersTableComesFirstThenTheAgentsOnlyOne)
{
    const TabelaCandidata cliente{86, 861, "TABELA 86"}, agente{87, 862, "TABELA 87"};
    struct Caso {
        int doCliente, doAgente;
        bool pedidoTemTabela;
        int escrita; // the number written; 0: none
        int caixa;   // -1: as it was, 0 locked, 1 open
        bool ok;
    };
    const Caso casos[] = {
        {1, 0, false, 86, 0, true},   {2, 1, false, 86, 1, true},  {1, 1, true, 86, 0, true},
        {0, 1, false, 87, 0, true},   {0, 0, false, 0, 1, false},  {0, 2, false, 0, 1, false},
        {0, 1, true, 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.doCliente << " " << c.doAgente << " " << c.pedidoTemTabela);
        const SaidaTabelasCliente s = TabelaPrecoCliente({c.doCliente, cliente, c.doAgente, agente, c.pedidoTemTabela});
        EXPECT_EQ(s.escreve ? s.escreve->numero.toInt() : 0, c.escrita);
        EXPECT_EQ(s.caixaAberta ? int(*s.caixaAberta) : -1, c.caixa);
        EXPECT_EQ(s.tabelaOk, c.ok);
    }
}

// The customer's condition: a single one written and locked with its flag; several write the
// situation's main one with the box open and the flag left to the exit; none writes nothing.
TEST(RegrasCabecalho, TheCustomersSingleConditionIsLockedElseTheMainOneIsProposed)
{
    const CondicaoCandidata primeira{86, 861, "A VISTA 86"}, principal{87, 862, "30 DIAS 86"};
    struct Caso {
        int condicoes;
        bool temPrincipal;
        int escrita;
        bool aberta, ok;
    };
    const Caso casos[] = {{1, false, 86, false, true}, {1, true, 86, false, true}, {2, true, 87, true, false},
                          {2, false, 0, true, false},  {0, false, 0, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.condicoes << " " << c.temPrincipal);
        LeituraCondicoesCliente l{c.condicoes, primeira};
        if (c.temPrincipal) l.principal = principal;
        const SaidaCondicaoCliente s = CondicaoPagamentoCliente(l);
        EXPECT_EQ(s.escreve ? s.escreve->codigo.toInt() : 0, c.escrita);
        EXPECT_EQ(s.caixaAberta, c.aberta);
        EXPECT_EQ(s.condicaoOk, c.ok);
    }
}

// The species by link: the customer's single species typed; several of his, nothing; none, the
// automatic default or, the user choosing, the agent's single species.
TEST(RegrasCabecalho, TheSpeciesByLinkIsTheCustomersOnlyOneThenTheDefaultOrTheAgentsOnlyOne)
{
    using S = SaidaEspecieVinculo;
    struct Caso {
        int doCliente;
        bool automatica;
        int doAgente;
        S::Acao acao;
        int especie;
    };
    const Caso casos[] = {
        {1, false, 2, S::Digita, 861}, {1, true, 1, S::Digita, 861},  {2, false, 1, S::Nada, 0},  {2, true, 1, S::Nada, 0},
        {0, true, 1, S::Automatica, 0}, {0, false, 1, S::Digita, 862}, {0, false, 2, S::Nada, 0}, {0, false, 0, S::Nada, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.doCliente << " " << c.automatica << " " << c.doAgente);
        const S s = EspecieVinculoCliente({c.doCliente, 861, c.automatica, c.doAgente, 862});
        EXPECT_EQ(s.acao, c.acao);
        EXPECT_EQ(s.especie.toInt(), c.especie);
    }
}

// The customer's species permitted for the condition: one written and locked with its flag;
// several with one default the default (locked with the automatic species, open otherwise);
// several without a default the agent's single one, the box as it was; their counts kept.
TEST(RegrasCabecalho, TheCustomersPermittedSpeciesOneTheDefaultOrTheAgentsOnlyOne)
{
    const EspecieCandidata a{861, 0, "CARTEIRA 86", "CA", "1", 25}, b{862, 1, "CARTAO 86", "CT"}, c2{863, 0, "BOLETO 86", "CO"};
    const EspecieCandidata agente{869, 0, "AGENTE 86", "AV"};
    struct Caso {
        QList<EspecieCandidata> permitidas;
        bool automatica;
        int doAgente;
        int escrita, caixa; // caixa -1: as it was
        bool ok;
        int quantas, padroes;
    };
    const Caso casos[] = {
        {{a}, false, 1, 861, 0, true, 1, 0},          {{b, a}, false, 1, 862, 1, false, 2, 1},
        {{b, a}, true, 1, 862, 0, false, 2, 1},       {{a, c2}, false, 1, 869, -1, false, 2, 0},
        {{a, c2}, false, 2, 0, -1, false, 2, 0},      {{b, b}, false, 1, 0, -1, false, 2, 2},
        {{}, false, 1, 0, -1, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.permitidas.size() << " " << c.automatica << " " << c.doAgente);
        const SaidaEspeciesCliente s = EspeciesPermitidasCliente({c.permitidas, c.automatica, c.doAgente, agente});
        EXPECT_EQ(s.escreve ? s.escreve->especie.toInt() : 0, c.escrita);
        EXPECT_EQ(s.caixaAberta ? int(*s.caixaAberta) : -1, c.caixa);
        EXPECT_EQ(s.especieOk, c.ok);
        EXPECT_EQ(s.especiePagamentoCliente, c.quantas);
        EXPECT_EQ(s.especiePagamentoClientePadrao, c.padroes);
    }
    EXPECT_EQ(TextoValorMinimoParcela("1", 1234.5), "1.234,50");
    EXPECT_EQ(TextoValorMinimoParcela("0", 1234.5), "Não há");
    EXPECT_EQ(TextoValorMinimoParcela("", 0), "Não há");
}
