// The order header's rules as data to data: the header-complete step, the typed agent, customer,
// category, terms, section, remittance customer, team and port, freight modalities and charge,
// the customer's order number, the species' minimum order.
#include "orders/RegrasCabecalhoPedido.h"

#include "platform/Field.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace tulva::orders {

namespace {

// The customer exit's order of flags, each with the box that precedes its field on the header.
struct FlagFoco {
    // A pointer to member lets one loop read every flag in table order without a branch for each
    // field.
    bool FlagsCabecalho::*flag;
    const char* foco;
};
// Row order is check order: the loop in CabecalhoCompleto stops at the first false flag, so moving
// a row changes which box gets the focus. The agente flag has no row because it is tested before
// the loop. A flag added to FlagsCabecalho is not checked by the loop until it gets a row here.
constexpr FlagFoco kFocoPorFlag[] = {
    {&FlagsCabecalho::cliente, "DBEdit1"},
    {&FlagsCabecalho::secao, "DBEdit2"},
    {&FlagsCabecalho::categoria, "DBEdit_Secao"},
    {&FlagsCabecalho::tabelaPreco, "DBEdit3"},
    {&FlagsCabecalho::condicaoPagamento, "DBEdit5"},
    {&FlagsCabecalho::especiePagamento, "DBEdit_Condicao"},
    {&FlagsCabecalho::notaDevolucao, "DBEdit11"},
    {&FlagsCabecalho::dataEntrega, "DBNotaDevolucao"},
    {&FlagsCabecalho::quantidadePrevista, "edtQuantidadePrevista"},
};

} // namespace

// With exigeSecao true, cliente true and secao false, the result is no item and focus on
// "DBEdit2". With exigeSecao false the secao row is skipped, and a later false flag still blocks
// the item but returns an empty focus.
PassoCabecalhoCompleto CabecalhoCompleto(const FlagsCabecalho& f, bool inserindo, bool exigeSecao)
{
    // The default result means neither item entry nor focus, so a missing agent moves nothing even
    // in the variant that focuses boxes.
    if (!inserindo || !f.agente) return {};
    for (const FlagFoco& k : kFocoPorFlag) {
        // Comparing the member pointer identifies the section's row without relying on its
        // position in the table.
        if (!exigeSecao && k.flag == &FlagsCabecalho::secao) continue;
        if (!(f.*k.flag)) return {false, exigeSecao ? QString::fromLatin1(k.foco) : QString()};
    }
    return {true, QString()};
}

frame::Recusa RecusaClienteRepresentante(bool porRegiao)
{
    if (porRegiao)
        return {QStringLiteral("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!"), {},
                QStringLiteral("DBEdit2")};
    return {QStringLiteral("Este Cliente não é deste Representante!"), {}, QStringLiteral("DBEdit2")};
}

frame::Recusa RecusaClienteSemRegiao()
{
    return {QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\n"
                           " Cadastre uma região para o cliente ou informe uma região \n"
                           " na tela de seleção de pedidos."),
            {}, {}, QMessageBox::Information};
}

std::optional<frame::Recusa> VerificaEnderecoCliente(const EnderecoCliente& entidade, const EnderecoCliente& cliente)
{
    // One chain serves both addresses, with only the texts differing. The order matters because
    // each step needs the one before it: the city comes from the postal code, and the IBGE code
    // from the city. The later messages also quote what the earlier steps established.
    const auto verifica = [](const EnderecoCliente& e, const QString& semCep, const QString& cepAusente,
                             const QString& semCidade) -> std::optional<frame::Recusa> {
        // An absent row counts as passing, so the other address is still checked.
        if (!e.existe) return std::nullopt;
        // A postal code made only of spaces counts as missing.
        if (e.cep.trimmed().isEmpty()) return frame::Recusa{semCep + QStringLiteral("\n") + cepAusente};
        if (!e.temCidade)
            return frame::Recusa{QStringLiteral("Verifique o cadastro de CEP!\n") + semCidade + QStringLiteral("\nCEP: ") + e.cep};
        if (!e.temIbge)
            return frame::Recusa{QStringLiteral("Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: ")
                                 + e.cidade + QStringLiteral(" - ") + e.nomeCidade};
        return std::nullopt;
    };
    // The customer's own address is looked at only when the entity's has no failure, so one
    // message at most comes out.
    if (auto r = verifica(entidade, QStringLiteral("Verifique o cadastro de entidade!"),
                          QStringLiteral("CEP da entidade do cliente não informado!"),
                          QStringLiteral("Cidade não informada para o CEP da entidade do cliente!")))
        return r;
    return verifica(cliente, QStringLiteral("Verifique o detalhe do cliente no cadastro de entidade!"),
                    QStringLiteral("CEP do cliente não informado!"), QStringLiteral("Cidade não informada para o CEP do cliente!"));
}

bool PropoeCategoriaCliente(int categorias, int padraoPrimeira, bool inserindo, bool semCategoria)
{
    // With three categories the first is proposed only if padraoPrimeira is 1; with one category
    // the mark is not needed; with none the answer is false whatever the mark. An existing order
    // that already has a category keeps it.
    return categorias > 0 && (categorias == 1 || padraoPrimeira == 1) && (inserindo || semCategoria);
}

frame::Recusa RecusaClienteInativo()
{
    return {QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), {}, {},
            QMessageBox::Critical};
}

SaidaAgente AgenteDigitado(const LeituraAgente& l)
{
    SaidaAgente s;
    const QString caixa = QStringLiteral("DBEdit1");
    // The region and team checks exclude each other by filtro, and any other filtro value skips
    // both. Both need informado and verifica, so an unchanged row goes straight to the entity test
    // below.
    if (l.informado && l.verifica && l.filtro == QStringLiteral("R") && !l.regiaoOk) {
        // Without a region on the order the refusal names no box; the other two texts send the
        // focus back to the agent box.
        if (!l.temRegiao)
            s.recusa = frame::Recusa{QStringLiteral("Este representante não está relacionado com pelo menos uma região de venda ou \n"
                                                    "não há permissões nas regiões de venda para o usuário ! ")};
        else if (l.visualizaPedidos)
            s.recusa = frame::Recusa{QStringLiteral("Este representante não está relacionado com a região de venda ou \n"
                                                    "não há permissões na região de venda para o usuário ! "),
                                     {}, caixa};
        else
            s.recusa = frame::Recusa{QStringLiteral("Este representante não está relacionado com pelo a região de venda ou \n"
                                                    "não há permissões nas região de venda para o usuário ! "),
                                     {}, caixa};
        // Returning here leaves agenteOk and inativo false, which tells this refusal from that of
        // an inactive entity.
        return s;
    }
    if (l.informado && l.verifica && l.filtro == QStringLiteral("E") && !l.equipeOk) {
        s.recusa = frame::Recusa{QStringLiteral("Este representante não existe ou não está relacionado\n"
                                                "com a Equipe de Venda informada !"),
                                 {}, l.representanteDigitando ? QString() : caixa};
        return s;
    }
    // This is also reached when verifica is false: a given code whose entity was found is accepted
    // without the region or team check.
    s.agenteOk = l.informado && l.entidadeEncontrada;
    // agenteOk stays true beside this refusal, so a caller must read recusa and inativo as well,
    // not agenteOk alone.
    if (s.agenteOk && l.entidadeAtiva != 1) {
        s.inativo = true;
        s.recusa = frame::Recusa{QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                                 {}, {}, QMessageBox::Critical};
    }
    return s;
}

SaidaRegiaoAgente RegiaoAgenteCliente(int agentes, bool agenteInformado, bool caixaClienteHabilitada)
{
    SaidaRegiaoAgente s;
    // Zero agents is refused, one replaces the order's agent if the agent box is filled, and two
    // or more return the default result: no refusal and no replacement.
    if (agentes == 0) {
        s.recusa = frame::Recusa{QStringLiteral("Não existe Representante relacionado com este cliente!"), {},
                                 caixaClienteHabilitada ? QStringLiteral("DBEdit2") : QStringLiteral("Panel_AgenteCliente")};
        return s;
    }
    s.substituiAgente = agenteInformado && agentes == 1;
    return s;
}

SaidaCategoria CategoriaDigitada(const LeituraCategoria& l)
{
    SaidaCategoria s;
    s.descricao = l.descricao;
    s.categoriaOk = l.candidata;
    // A category that is no candidate counts as not billing missing products. It is therefore
    // refused and, in the same result, clears a return note the order holds and hides the panel.
    const bool faltas = l.candidata && l.faturamentoProdutoFalta == 1;
    s.limpaNotaDevolucao = !faltas && l.temNotaDevolucao;
    s.painelNotaDevolucao = faltas;
    // This is false for a category that bills missing products even when the order already holds a
    // note. CabecalhoCompleto then finds notaDevolucao unset and does not start item entry.
    s.notaDevolucaoOk = !faltas;
    if (!l.candidata)
        s.recusa = frame::Recusa{QStringLiteral("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou "
                                                "Representante, ou se está ativa!"),
                                 {}, QStringLiteral("DBEdit3")};
    return s;
}

SaidaSecao SecaoDigitada(const LeituraSecao& l)
{
    SaidaSecao s;
    // escreve stays false here, so the Null fields of the result must not be copied to the row.
    if (!l.encontrada) return s;
    s.escreve = s.secaoOk = true;
    s.descricao = l.descricao;
    s.numeroTabela = l.numeroTabela;
    s.descricaoTabela = l.descricaoTabela;
    s.sequencialTabela = l.sequencialTabela;
    return s;
}

SaidaClienteRemessa ClienteRemessaDigitado(const QVariant& razaoVinculado)
{
    SaidaClienteRemessa s;
    // A Null name is the sign that no linked customer was found; there is no separate flag for it.
    if (!platform::isNull(razaoVinculado)) {
        s.razao = razaoVinculado;
        return s;
    }
    s.limpaCliente = true;
    s.aviso = frame::Recusa{QStringLiteral("Cliente não Encontrado"), {}, {}, QMessageBox::Critical};
    return s;
}

SaidaDescricao EquipeVendaDigitada(bool encontrada, const QVariant& idEquipe, const QVariant& descricao)
{
    // Both the key and the description come back Null, so a team that was on the row does not
    // survive an unknown code.
    if (!encontrada) return {};
    return {idEquipe, descricao};
}

QString PortoDigitado(const QVariant& descricao) { return platform::isNull(descricao) ? QString() : descricao.toString(); }

SaidaCondicaoPagamento CondicaoPagamentoDigitada(const QString& codigo, bool registroAlterado, const LeituraCondicaoPagamento& l)
{
    SaidaCondicaoPagamento s;
    const bool registrada = !platform::isNull(l.sequencial);
    // An unregistered " 0 " trims to "0" and leaves with verifica false, while an unregistered
    // "99" goes on to the checks. A row without changes leaves here too, with condicaoOk still
    // false, so false does not by itself mean refused.
    if (!(registrada || codigo.trimmed() != QStringLiteral("0")) || !registroAlterado) return s;
    s.verifica = true;
    // Key and description are filled before the checks, so they are present even when a refusal
    // follows.
    s.sequencial = l.sequencial;
    s.descricao = l.descricao;
    // The chain reports the first failure only, and condicaoOk is reached just when all three
    // conditions hold.
    if (!l.autorizada)
        s.recusa = frame::Recusa{QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), {}, {},
                                 QMessageBox::Critical, {}};
    else if (!l.temParcelas)
        s.recusa = frame::Recusa{QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !")};
    else if (!l.validaTabela)
        s.recusa = frame::Recusa{QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !")};
    else
        s.condicaoOk = true;
    return s;
}

bool TabelaPertencePedido(const DonoTabelaPreco& d)
{
    // The company test comes first and overrides both links: with decentralised tables, even the
    // customer's own table is rejected if it belongs to another company.
    if (d.descentralizada && !d.daEmpresa) return false;
    // A table linked only to the agent is rejected as soon as clienteTemTabelas is true, even if
    // the customer's tables are different ones.
    return d.doCliente || (d.doRepresentante && !d.clienteTemTabelas);
}

SaidaTabelaPreco TabelaPrecoDigitada(const LeituraTabelaPreco& l)
{
    SaidaTabelaPreco s;
    // Blocking is tested before ownership, so a blocked table of someone else gives the blocked
    // message. Both refusals return with the other fields at their defaults; read recusa before
    // using them.
    if (l.situacao == QStringLiteral("B")) {
        s.recusa = frame::Recusa{QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), {},
                                 QStringLiteral("DBEdit5")};
        return s;
    }
    if (!l.pertence) {
        s.recusa = frame::Recusa{QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), {},
                                 QStringLiteral("DBEdit5")};
        return s;
    }
    // The flags need a variation of exactly 1, the unit columns any positive one. "P" with 1 gives
    // the mix flag and the columns; "I" with 2 gives the columns alone.
    const auto flags = [&s](const QString& tipo, int variacao) {
        s.exibirQtdeNegociadaMix = tipo == QStringLiteral("P") && variacao == 1;
        s.qtdeNegociadaPorItem = tipo == QStringLiteral("I") && variacao == 1;
        s.colunasUnidades = variacao > 0;
    };
    s.sequencial = l.sequencial;
    s.tipoPreco = l.tipoPreco;
    s.tipoQtdeNegociada = l.tipoQtdeNegociada;
    s.variacaoUnidadeVendida = l.variacaoUnidadeVendida;
    flags(platform::textOf(l.tipoQtdeNegociada), l.variacaoUnidadeVendida);
    s.descricao = l.descricao;
    // indiceDolar stays unset on this path, which differs from the 0.0 given below when the index
    // is expected but absent.
    if (!l.paisIndice) return s;
    s.indiceDolar = l.temIndice ? l.codigoIndice : 0.0;
    // The index replaces the table's quantity type and variation, so the three flags are worked
    // out again from the new pair. The key and price type remain the table's.
    if (l.temIndice) {
        s.descricao = l.descricao + QStringLiteral(" - ") + l.descricaoIndice;
        s.tipoQtdeNegociada = l.tipoQtdeIndice;
        s.variacaoUnidadeVendida = l.variacaoIndice;
        flags(l.tipoQtdeIndice, l.variacaoIndice);
    } else {
        // The flags were already set from the table above, so they must be switched off together
        // with the emptied columns.
        s.tipoQtdeNegociada = QVariant();
        s.variacaoUnidadeVendida = QVariant();
        s.exibirQtdeNegociadaMix = s.qtdeNegociadaPorItem = s.colunasUnidades = false;
    }
    return s;
}

double EspecieCobrancaPadrao(const QList<EspecieCliente>& doCliente, const QVariant& ultimoPedidoFaturado,
                             const QVariant& padraoEmpresa)
{
    // Zero stands for no species throughout. For a list of 7 unmarked and 9 marked the result is
    // 9; with neither marked it is 7. An empty list takes the latest invoiced order, and a Null or
    // 0 there falls through to padraoEmpresa.
    double candidata = 0;
    if (!doCliente.isEmpty()) {
        candidata = doCliente.first().especie;
        for (const EspecieCliente& e : doCliente)
            if (e.padrao == 1) {
                candidata = e.especie;
                break;
            }
    } else {
        candidata = ultimoPedidoFaturado.toDouble();
    }
    return candidata != 0 ? candidata : padraoEmpresa.toDouble();
}

SaidaEspecie EspecieDigitada(const LeituraEspecie& l)
{
    SaidaEspecie s;
    // Without a payment condition nothing is written, but the link checks below still run and can
    // refuse or accept the species.
    if (l.condicaoInformada) {
        if (!l.encontrada) {
            s.recusa = frame::Recusa{QStringLiteral("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!")};
            s.limpa = true;
            return s;
        }
        // Written before the link checks, so a refusal below returns with escreve true and limpa
        // false, unlike the refusal above.
        s.escreve = true;
        s.descricao = l.descricao;
        s.tipo = l.tipo;
        s.valorMinimo = TextoValorMinimoParcela(l.validaMinimoParcelas, l.valorMinimoParcela);
    }
    // Exactly one list decides: the customer's when especiesDoCliente is true, otherwise the
    // agent's. Being in the agent's list does not help when the customer's list applies.
    if (!l.buscaAutomatica) {
        if (l.especiesDoCliente && !l.doCliente) {
            s.recusa = frame::Recusa{QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!")};
            return s;
        }
        if (!l.especiesDoCliente && !l.doRepresentante) {
            s.recusa = frame::Recusa{QStringLiteral("Essa Espécie Cobrança não é deste Representante!")};
            return s;
        }
    }
    s.especieOk = true;
    // The type is taken from what was read when nothing was written, so the card panel also
    // follows the species when no condition is given.
    s.cartao = (s.escreve ? s.tipo : l.tipo) == QStringLiteral("CT");
    return s;
}

SaidaTabelasCliente TabelaPrecoCliente(const LeituraTabelasCliente& l)
{
    SaidaTabelasCliente s;
    bool temTabela = l.pedidoTemTabela;
    if (l.tabelasCliente > 0) {
        // The first table is written and accepted even when there are several; the open box then
        // only allows a different choice.
        s.escreve = l.doCliente;
        s.caixaAberta = l.tabelasCliente >= 2;
        s.tabelaOk = true;
        temTabela = true;
    } else {
        s.caixaAberta = true;
    }
    // An order that already had a table stops here when the customer has none: the box is open,
    // nothing is written and tabelaOk stays false.
    if (temTabela) return s;
    if (l.tabelasRepresentante == 1) {
        s.escreve = l.doRepresentante;
        s.caixaAberta = false;
        s.tabelaOk = true;
    } else if (l.tabelasRepresentante == 0) {
        s.caixaAberta = true;
    }
    return s;
}

SaidaCondicaoCliente CondicaoPagamentoCliente(const LeituraCondicoesCliente& l)
{
    SaidaCondicaoCliente s;
    if (l.condicoes == 1) {
        s.escreve = l.primeira;
        s.caixaAberta = false;
        s.condicaoOk = true;
        return s;
    }
    // Zero conditions and several share this path. Without a main one escreve is empty and nothing
    // is written.
    s.escreve = l.principal;
    return s;
}

SaidaEspecieVinculo EspecieVinculoCliente(const LeituraEspecieVinculo& l)
{
    // The order is the priority: several customer species end the search with no action, so
    // neither the automatic default nor the agent's species is tried. Those two come into play
    // only when the customer has none.
    if (l.especiesCliente == 1) return {SaidaEspecieVinculo::Digita, l.especieCliente};
    if (l.especiesCliente > 1) return {};
    if (l.buscaAutomatica) return {SaidaEspecieVinculo::Automatica, {}};
    if (l.especiesRepresentante == 1) return {SaidaEspecieVinculo::Digita, l.especieRepresentante};
    return {};
}

QString TextoValorMinimoParcela(const QString& validaMinimoParcelas, double valorMinimoParcela)
{
    return validaMinimoParcelas == QStringLiteral("1") ? platform::formatFloat(QStringLiteral(",0.00"), valorMinimoParcela)
                                                       : QStringLiteral("Não há");
}

SaidaEspeciesCliente EspeciesPermitidasCliente(const LeituraEspeciesCliente& l)
{
    SaidaEspeciesCliente s;
    // Both counts are set before the branches and returned in every case, including zero permitted
    // species, where nothing else changes.
    s.especiePagamentoCliente = int(l.permitidas.size());
    s.especiePagamentoClientePadrao =
        int(std::count_if(l.permitidas.begin(), l.permitidas.end(), [](const EspecieCandidata& e) { return e.padrao == 1; }));
    if (s.especiePagamentoCliente == 1) {
        s.escreve = l.permitidas.first();
        s.caixaAberta = false;
        s.especieOk = true;
    } else if (s.especiePagamentoCliente > 1 && s.especiePagamentoClientePadrao == 1) {
        // The branch guarantees a single marked entry, so the loop assigns once. especieOk stays
        // false here, unlike with a single permitted species.
        for (const EspecieCandidata& e : l.permitidas)
            if (e.padrao == 1) s.escreve = e;
        s.caixaAberta = !l.buscaAutomatica;
    } else if (s.especiePagamentoCliente > 1 && s.especiePagamentoClientePadrao == 0 && l.especiesRepresentante == 1) {
        // caixaAberta is left unset, which means the box stays as it is, neither opened nor
        // locked.
        s.escreve = l.doRepresentante;
    }
    return s;
}

bool ModalidadeFreteOferecida(const QString& versaoXmlNfe, int codigo)
{
    // The fallback also protects at(0), which needs a non-empty string.
    const QString versao = versaoXmlNfe.isEmpty() ? QStringLiteral("0") : versaoXmlNfe;
    const QChar primeiro = versao.at(0);
    // Only the first character counts: "3.10" leaves out codes 3 and 4, "4.00" keeps them. isDigit
    // must come first, because digitValue gives -1 for a non-digit and that would pass as below 4.
    const bool anterior4 = primeiro.isDigit() && primeiro.digitValue() < 4;
    return !(anterior4 && (codigo == 3 || codigo == 4));
}

QList<ModalidadeFrete> ModalidadesFrete(const QList<ModalidadeFrete>& todas, const QString& versaoXmlNfe,
                                        const QVariant& modalidadeCliente, int cobrarFreteCliente,
                                        const QVariant& fretePadraoEmpresa)
{
    // Null is tested apart because toInt turns it into 0, a real modality code, which would then
    // be marked as the default.
    const bool temDoCliente = !platform::isNull(modalidadeCliente);
    const bool temPadrao = !platform::isNull(fretePadraoEmpresa);
    QList<ModalidadeFrete> lista;
    for (const ModalidadeFrete& m : todas) {
        if (!ModalidadeFreteOferecida(versaoXmlNfe, m.codigo)) continue;
        ModalidadeFrete r = m;
        // The limit applies to the joined text, so "9 - " leaves 116 characters for the
        // description.
        r.descricao = (QString::number(m.codigo) + QStringLiteral(" - ") + m.descricao).left(120);
        if (temDoCliente && modalidadeCliente.toInt() == m.codigo) {
            r.padrao = 1;
            r.cobrarFreteVenda = cobrarFreteCliente;
        } else {
            r.padrao = temPadrao && fretePadraoEmpresa.toInt() == m.codigo ? 1 : 0;
            r.cobrarFreteVenda = 0;
        }
        lista.append(r);
    }
    // Two rows of PADRAO 1 (the customer's own and the company's default): the customer's first.
    const auto ordem = [&](const ModalidadeFrete& m) {
        const int doCliente = temDoCliente && modalidadeCliente.toInt() == m.codigo ? 1 : 0;
        // Negated values sort descending inside an ascending comparison. With the customer's
        // modality 1 and the company's 0, the keys are (-1,-1,1) and (-1,0,0), so 1 comes before 0
        // and the unmarked rows follow by code.
        return std::tuple(-m.padrao, -doCliente, m.codigo);
    };
    std::stable_sort(lista.begin(), lista.end(), [&](const auto& a, const auto& b) { return ordem(a) < ordem(b); });
    return lista;
}

CobrancaFrete RegraCobrancaFrete(const QVariant& modalidade, int fechado, int cobrar, double valorFrete, bool emEdicao)
{
    CobrancaFrete r;
    const int codigo = platform::isNull(modalidade) ? 0 : modalidade.toInt();
    const bool permite = codigo == 0 || codigo == 3;
    // Locking the box does not look at fechado; only the enabling in the other branch requires an
    // open order.
    if (!permite) {
        r.zeraCobranca = true;
        r.caixaHabilitada = false;
        // The local copy is cleared so the value rule below sees the box as unticked. Modality 1
        // with cobrar 1, value 50 and the row in edit gives charge off, box disabled, value
        // read-only and value zeroed.
        cobrar = 0;
    } else if (fechado == 0) {
        r.caixaHabilitada = true;
    }
    if (cobrar != 1) {
        r.valorEditavel = false;
        // The value is cleared only on a row in edit or insert, and only when there is something
        // to clear.
        r.zeraValor = emEdicao && valorFrete > 0;
    } else if (fechado == 0) {
        r.valorEditavel = true;
    }
    return r;
}

std::optional<QString> ValidaPedidoCliente(int exigeInfPedidoCompraXml, int itens, const QString& pedidoCliente)
{
    // An order without items passes, so the number can still be filled in later.
    if (exigeInfPedidoCompraXml != 1 || itens <= 0) return std::nullopt;
    if (pedidoCliente.isEmpty() || pedidoCliente == QStringLiteral("S/N"))
        return QStringLiteral("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!");
    return std::nullopt;
}

DecisaoPedidoMinimo DecidePedidoMinimo(const EntradaPedidoMinimo& e)
{
    DecisaoPedidoMinimo d;
    if (e.especiePagamentoCliente != 0) return d;
    // Either no minimum or no items is enough to stop here, unless some item was dispatched
    // without quantity. With such an item the decision goes on, but the comparison below excludes
    // it, so it ends in Segue.
    if ((!e.temMinimo || e.itens == 0) && e.itensExpedidosSemQuantidade == 0) return d;
    const double minimo = platform::isNull(e.pedidoMinimo) ? 0 : e.pedidoMinimo.toDouble();
    // The comparison is strict: a minimum of 100 stops a total of 99.90 but not one of 100. An
    // order below the minimum that is neither being saved nor closed is accepted.
    if (minimo > e.totalPedido && e.itensExpedidosSemQuantidade == 0 && (e.gravando || e.fechando)) {
        d.texto = QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( ")
                  + platform::formatNumber(QStringLiteral("##,###,##0.00"), minimo)
                  + QStringLiteral(" ) para a Espécie Pagamento ( ") + platform::textOf(e.especie) + QStringLiteral(" )!");
        // Leaving turns the refusal into a question, but only while gravando or fechando is also
        // true, since the outer condition requires one of them.
        if (!e.saindo) {
            d.acao = DecisaoPedidoMinimo::Recusa;
        } else {
            d.acao = DecisaoPedidoMinimo::Pergunta;
            d.texto += QStringLiteral("\rDeseja continuar digitando o pedido?");
        }
        return d;
    }
    d.acao = DecisaoPedidoMinimo::Segue;
    return d;
}

} // namespace tulva::orders
