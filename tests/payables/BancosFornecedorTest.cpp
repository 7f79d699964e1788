// The supplier-bank controls of the modality window as tables, without a database: the lookup
// members with their F3 rules, the account exits' five behaviours over a registered, an
// unregistered and an empty bank, and the bill exits' default-type rule.
#include "payables/modality/BancosFornecedor.h"
#include "payables/modality/CodigosTributo.h"

#include "payables/banks/RegrasTipoCodBar.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

using namespace tulva::payables::modality;
using namespace Qt::StringLiterals;

namespace {

QVariant Nome(const QVariant& codigo)
{
    if (codigo.toInt() == 1) return u"BANCO DO BRASIL"_s;
    if (codigo.toInt() == 341) return u"ITAU"_s;
    if (codigo.toInt() == 237) return u"BRADESCO"_s;
    return {};
}
QVariant Falha(const QVariant&) { throw std::runtime_error("lookup failed"); }

// The written value of a column, or nullopt when the decision does not write it.
std::optional<QVariant> Escrito(const DecisaoSaidaConta& d, const char* coluna)
{
    for (const Escrita& e : d.escritas)
        if (e.coluna == QLatin1StringView(coluna)) return e.valor;
    return std::nullopt;
}

} // namespace

// Every lookup of the pages with its edit, its F3 rule and the exit it runs; the bill members meet
// the barcode-type members on the same edits, and every account edit has its exit.
TEST(BancosFornecedor, TheMemberTablesAreComplete)
{
    std::set<std::string> botoes, edits;
    int editHabilitado = 0, botaoHabilitado = 0;
    for (const MembroPesquisaBanco& m : kPesquisasBancoFornecedor) {
        botoes.insert(m.botao);
        edits.insert(m.edit);
        editHabilitado += m.guarda == GuardaF3::EditHabilitado;
        botaoHabilitado += m.guarda == GuardaF3::BotaoHabilitado;
        if (m.guarda == GuardaF3::EditHabilitado) {
            EXPECT_EQ(m.subPagina, Elemento::SubTIT) << m.botao;
        }
        EXPECT_EQ(std::string(m.saida) == m.edit, std::string(m.botao) != "SpeedButton3") << m.botao;
        EXPECT_EQ(m.saidaSoComTexto, std::string(m.botao) == "SpeedButton3");
    }
    EXPECT_EQ(botoes.size(), 28u);
    EXPECT_EQ(edits.size(), 28u);
    EXPECT_EQ(editHabilitado, 7) << "the seven fixed-list bill sub-pages with their own lookups";
    EXPECT_EQ(botaoHabilitado, 1) << "psqBancoReal1 alone";
    EXPECT_EQ(PesquisaBancoDe(Pagina::Real, Elemento::SubCC)->guarda, GuardaF3::BotaoHabilitado);

    // Each edit exits in one of the two ways, except the DOC edit that has no exit of its own.
    std::set<std::string> saidas;
    for (const MembroSaidaConta& m : kSaidasConta) saidas.insert(m.edit);
    for (const MembroSaidaBoleto& m : kSaidasBoleto) saidas.insert(m.edit);
    EXPECT_EQ(saidas.size(), 27u);
    for (const MembroPesquisaBanco& m : kPesquisasBancoFornecedor)
        EXPECT_EQ(saidas.count(m.edit), std::string(m.edit) == "DBEdit26" ? 0u : 1u) << m.edit;

    // The thirteen bill exits sit on the barcode-type members' bank edits, with their type edits.
    std::set<std::string> cadastros;
    for (const MembroSaidaBoleto& m : kSaidasBoleto) {
        cadastros.insert(m.cadastro);
        const auto* tipo = std::find_if(tulva::payables::banks::kMembrosTipoCodBar.begin(),
                                        tulva::payables::banks::kMembrosTipoCodBar.end(),
                                        [&](const auto& t) { return std::string(t.tipo) == m.tipo; });
        ASSERT_NE(tipo, tulva::payables::banks::kMembrosTipoCodBar.end()) << m.tipo;
        EXPECT_STREQ(tipo->bancoFornecedor, m.edit);
        const bool view = m.pagina == Pagina::Banrisul || m.pagina == Pagina::Safra || m.pagina == Pagina::Sofisa ||
                          m.pagina == Pagina::Sicoob;
        EXPECT_EQ(m.falhaDoNomeAparece, view) << m.edit;
        EXPECT_EQ(m.avisaNaoEncontrado, m.pagina == Pagina::Bradesco240) << m.edit;
    }
    EXPECT_EQ(cadastros, (std::set<std::string>{"cadBanco", "SpeedButton15", "SpeedButton17", "SpeedButton19", "SpeedButton21",
                                                "SpeedButton14", "SpeedButton25", "SpeedButton5", "SpeedButton11", "SpeedButton31",
                                                "SpeedButton36", "SpeedButton35", "btnCadastraBancoSafra"}));
    EXPECT_TRUE(kSqlBancosFornecedor.contains(u"NOME LIKE :WordSearch"));
    EXPECT_FALSE(kSqlBancosFornecedor.contains(u"ORDER BY"));
    EXPECT_TRUE(kSqlBancosPagadores.contains(u"REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL"));
}

TEST(BancosFornecedor, F3FollowsTheMembersRule)
{
    struct Caso {
        GuardaF3 guarda;
        bool edit, botao, visivel, atende;
    };
    const Caso casos[] = {
        {GuardaF3::Sempre, false, false, false, true},
        {GuardaF3::EditHabilitado, true, false, false, true},
        {GuardaF3::EditHabilitado, false, true, true, false},
        {GuardaF3::BotaoHabilitado, false, true, false, true},
        {GuardaF3::BotaoHabilitado, true, false, true, false},
        {GuardaF3::BotaoHabilitadoVisivel, true, true, false, false},
        {GuardaF3::BotaoHabilitadoVisivel, true, true, true, true},
        {GuardaF3::BotaoVisivel, true, false, true, true},
        {GuardaF3::BotaoVisivel, true, true, false, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(F3Atende(c.guarda, c.edit, c.botao, c.visivel), c.atende) << int(c.guarda);
}

// The five behaviours over a registered, an unregistered and an empty bank: the name written (or
// not), the message, the focus and the refusal, the DDA panel.
TEST(BancosFornecedor, AccountExitsBehaveAsTheirMemberSays)
{
    const QVariant vazio;
    struct Caso {
        SaidaConta c;
        QVariant codigo;
        std::optional<QVariant> credito;
        bool limpaCompensacao;
        QString erro;
        bool foco, recusa;
        std::optional<bool> painel;
    };
    const QString nf = kBancoNaoEncontrado, nl = kBancoFornecedorNaoLocalizado;
    const Caso casos[] = {
        {SaidaConta::A, 341, u"ITAU"_s, false, {}, false, false, {}},
        {SaidaConta::A, 999, u""_s, false, {}, false, false, {}},
        {SaidaConta::A, vazio, QVariant(), false, {}, false, false, {}},
        {SaidaConta::B, 1, u"BANCO DO BRASIL"_s, true, {}, false, false, {}},
        {SaidaConta::B, 341, u"ITAU"_s, false, {}, false, false, {}},
        {SaidaConta::B, 999, u""_s, false, {}, false, false, {}},
        {SaidaConta::B, vazio, std::nullopt, false, {}, false, false, {}},
        {SaidaConta::C, 341, u"ITAU"_s, false, {}, false, false, {}},
        {SaidaConta::C, 999, u""_s, false, nf, true, false, {}},
        {SaidaConta::C, vazio, QVariant(), false, {}, false, false, {}},
        {SaidaConta::D, 341, u"ITAU"_s, false, {}, false, false, {}},
        {SaidaConta::D, 999, QVariant(), false, nl, false, true, {}},
        {SaidaConta::D, vazio, std::nullopt, false, {}, false, false, {}},
        {SaidaConta::ESempre, 341, u"ITAU"_s, false, {}, false, false, {}},
        {SaidaConta::ESempre, 999, u""_s, false, {}, false, false, {}},
        {SaidaConta::ESempre, vazio, u""_s, false, {}, false, false, {}},
        {SaidaConta::ENaoVazio, 341, u"ITAU"_s, false, {}, false, false, {}},
        {SaidaConta::ENaoVazio, 999, u""_s, false, {}, false, false, {}},
        {SaidaConta::ENaoVazio, vazio, std::nullopt, false, {}, false, false, {}},
        {SaidaConta::ENaoVazio, 0, std::nullopt, false, {}, false, false, {}},
        {SaidaConta::EDda, 237, u"BRADESCO"_s, false, {}, false, false, false},
        {SaidaConta::EDda, 341, u"ITAU"_s, false, {}, false, false, true},
        {SaidaConta::EDda, 999, u""_s, false, {}, false, false, true},
        {SaidaConta::EDda, vazio, u""_s, false, {}, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(int(c.c)) + " " + c.codigo.toString().toStdString());
        const DecisaoSaidaConta d = SaiContaBanco(c.c, c.codigo, c.codigo.toString(), Nome);
        EXPECT_EQ(Escrito(d, "BANCO_CREDITO"), c.credito);
        EXPECT_EQ(Escrito(d, "CODIGO_COMPENSACAO").has_value(), c.limpaCompensacao);
        EXPECT_EQ(d.erro, c.erro);
        EXPECT_EQ(d.foco, c.foco);
        EXPECT_EQ(d.recusa, c.recusa);
        EXPECT_EQ(d.painelDda, c.painel);
    }
    // D looks at the edit's text: blanks are empty.
    EXPECT_TRUE(SaiContaBanco(SaidaConta::D, 999, u"  "_s, Nome).escritas.empty());
    // E ignores a failed lookup; the others let it reach the user.
    for (SaidaConta e : {SaidaConta::ESempre, SaidaConta::ENaoVazio, SaidaConta::EDda}) {
        const DecisaoSaidaConta d = SaiContaBanco(e, 341, u"341"_s, Falha);
        EXPECT_TRUE(d.escritas.empty());
        EXPECT_TRUE(d.erro.isEmpty());
    }
    EXPECT_EQ(SaiContaBanco(SaidaConta::EDda, 341, u"341"_s, Falha).painelDda, true);
    for (SaidaConta e : {SaidaConta::A, SaidaConta::B, SaidaConta::C, SaidaConta::D})
        EXPECT_THROW(SaiContaBanco(e, 341, u"341"_s, Falha), std::runtime_error);
}

// The bill exit: 341 without a type takes 341's default; the user's type stays while the bank
// stays; 237 replaces it with its own default, or keeps it when 237 has none; a bank without a
// default is still the settled one.
TEST(BancosFornecedor, BillExitsLookTheDefaultTypeUpOnlyForAnotherBankOrNoType)
{
    const MembroSaidaBoleto& itau = *SaidaBoletoDe(Pagina::Itau);
    int consultas = 0;
    bool com237 = true;
    const auto padrao = [&](const QVariant& b) {
        ++consultas;
        if (b.toInt() == 341) return 1541.0;
        if (b.toInt() == 237 && com237) return 1537.0;
        return 0.0;
    };
    DecisaoSaidaBoleto d = SaiBoletoBanco(itau, 341, u"341"_s, 0, QVariant(), Nome, padrao);
    EXPECT_EQ(d.rotulo, "ITAU");
    EXPECT_EQ(d.novoCodBanco, 341.0);
    EXPECT_EQ(d.tipo, 1541.0);
    // Left again with the user's type 1502 and the same bank: nothing looked up.
    d = SaiBoletoBanco(itau, 341, u"341"_s, 341, 1502, Nome, padrao);
    EXPECT_EQ(consultas, 1);
    EXPECT_FALSE(d.tipo);
    EXPECT_FALSE(d.novoCodBanco);
    // Same bank, no type: looked up again.
    d = SaiBoletoBanco(itau, 341, u"341"_s, 341, QVariant(), Nome, padrao);
    EXPECT_EQ(d.tipo, 1541.0);
    d = SaiBoletoBanco(itau, 237, u"237"_s, 341, 1502, Nome, padrao);
    EXPECT_EQ(d.tipo, 1537.0);
    EXPECT_EQ(d.novoCodBanco, 237.0);
    com237 = false;
    d = SaiBoletoBanco(itau, 237, u"237"_s, 341, 1502, Nome, padrao);
    EXPECT_FALSE(d.tipo) << "237 without a default keeps the user's type";
    EXPECT_EQ(d.novoCodBanco, 237.0) << "and is settled all the same";
    consultas = 0;
    d = SaiBoletoBanco(itau, 237, u"237"_s, 237, 1502, Nome, padrao);
    EXPECT_EQ(consultas, 0);
    // Unregistered and empty banks leave the label empty; only Bradesco CNAB 240 tells it.
    d = SaiBoletoBanco(itau, 999, u"999"_s, 0, QVariant(), Nome, padrao);
    EXPECT_EQ(d.rotulo, "");
    EXPECT_TRUE(d.erro.isEmpty());
    d = SaiBoletoBanco(*SaidaBoletoDe(Pagina::Bradesco240), 999, u"999"_s, 0, QVariant(), Nome, padrao);
    EXPECT_EQ(d.erro, kBancoNaoEncontrado);
    EXPECT_TRUE(d.foco);
    d = SaiBoletoBanco(*SaidaBoletoDe(Pagina::Bradesco240), QVariant(), u""_s, 0, QVariant(), Nome, padrao);
    EXPECT_TRUE(d.erro.isEmpty());
    EXPECT_EQ(d.novoCodBanco, 0.0) << "an empty bank with no type is looked up (it has no default)";
    // A failed name lookup: ignored on the fixed-list pages, the user's to see on the view-based ones.
    EXPECT_EQ(SaiBoletoBanco(itau, 341, u"341"_s, 341, 1502, Falha, padrao).rotulo, "");
    EXPECT_THROW(SaiBoletoBanco(*SaidaBoletoDe(Pagina::Sicoob), 341, u"341"_s, 341, 1502, Falha, padrao), std::runtime_error);
}

// The payment-code members, the GPS codes by their identifier digit with the descriptions the
// guide's table gives, and the Citibank branches.
TEST(CodigosTributo, TheTablesHoldTheirCodes)
{
    std::set<std::string> edits;
    for (const MembroCodigoPagamento& m : kCodigosPagamento) {
        edits.insert(m.edit);
        EXPECT_EQ(m.hsbc, m.pagina == Pagina::Hsbc);
        EXPECT_EQ(m.guarda, m.hsbc ? GuardaF3::Sempre : GuardaF3::BotaoHabilitadoVisivel) << m.edit;
    }
    EXPECT_EQ(edits.size(), 6u);
    const std::map<char, std::vector<int>> porTipo = {
        {'1', {1201, 3204, 4006, 6440}},
        {'2', {6009, 6106, 6203, 6300, 8001, 8109, 8133, 8141, 8150, 8168, 8176, 8206, 8257}},
        {'3', {2003, 2011, 2020, 2100, 2119, 2305, 2402, 2437, 2445, 2500, 2607, 2615, 2631, 2640, 2909,
               2917, 3000, 4103, 4316, 5037, 5045, 5053, 5061, 5088, 5096, 5100, 5118, 5126, 5134, 6408}},
        {'6', {2208, 2216, 2321, 2429, 2658, 2682, 2704, 2712, 2801, 2810, 3107, 6432}},
        {'7', {1007, 1104, 1120, 1147, 1406, 1457, 1503, 1554, 1600, 1651, 1708, 6467}},
        {'8', {6459, 9008, 9016}},
        {'9', {4200, 4308}},
    };
    std::map<char, std::vector<int>> lidos;
    int anterior = 0;
    for (const CodigoGps& c : kCodigosGps) {
        EXPECT_GT(c.codigo, anterior) << "ascending, each once";
        anterior = c.codigo;
        lidos[c.tipo].push_back(c.codigo);
    }
    EXPECT_EQ(lidos, porTipo);
    const std::map<int, QString> citados = {
        {1007, u"Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"_s},
        {2100, u"Empresas em Geral CNPJ"_s},
        {2208, u"Empresas em Geral CEI"_s},
        {2631, u"Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"_s},
        {4006, u"Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)"_s},
        {6009, u"Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)"_s},
        {9008, u"Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)"_s},
        {4200, u"Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)"_s},
    };
    for (const CodigoGps& c : kCodigosGps)
        if (citados.count(c.codigo)) {
            EXPECT_EQ(QString::fromUtf8(c.descricao), citados.at(c.codigo)) << c.codigo;
        }
    ASSERT_EQ(kFiliaisCitibank.size(), 11u);
    EXPECT_STREQ(kFiliaisCitibank.front().codigo, "001");
    EXPECT_EQ(QString::fromUtf8(kFiliaisCitibank.front().cidade), u"SÃO PAULO"_s);
    EXPECT_STREQ(kFiliaisCitibank[7].cidade, "CURITUBA");
    EXPECT_STREQ(kFiliaisCitibank.back().codigo, "021");
}

// An unknown payment code clears the reference and the description: after the message on five
// pages, silently on HSBC's; a found one writes both; empty and 0 are not looked up.
TEST(CodigosTributo, AnUnknownPaymentCodeKeepsNoReference)
{
    EXPECT_FALSE(ConsultaCodigoPagamento(QVariant()));
    EXPECT_FALSE(ConsultaCodigoPagamento(0));
    EXPECT_FALSE(ConsultaCodigoPagamento(u""_s));
    EXPECT_TRUE(ConsultaCodigoPagamento(2100));
    const ParametroInss p{1501, u"EMPRESAS"_s};
    for (bool hsbc : {false, true}) {
        DecisaoCodigoPagamento d = SaiCodigoPagamento(hsbc, p);
        ASSERT_EQ(d.escritas.size(), 2u);
        EXPECT_EQ(d.escritas[0].valor, QVariant(1501));
        EXPECT_EQ(d.escritas[1].valor, QVariant(u"EMPRESAS"_s));
        EXPECT_TRUE(d.erro.isEmpty());
        d = SaiCodigoPagamento(hsbc, std::nullopt);
        ASSERT_EQ(d.escritas.size(), 2u);
        EXPECT_TRUE(d.escritas[0].valor.isNull());
        EXPECT_TRUE(d.escritas[1].valor.isNull());
        EXPECT_EQ(d.erro, hsbc ? QString() : u"Atenção! \rCódigo de Pagamento não localizado!"_s);
    }
}

// The favoured-name members, the bill sub-pages' clear buttons (one barcode and one line button
// a page), and the two defaults' rules.
TEST(BancosFornecedor, TheDefaultsAndClearButtonsMembers)
{
    std::set<Pagina> favorecidos;
    for (const MembroFavorecido& m : kFavorecidosPessoaFisica) favorecidos.insert(m.pagina);
    EXPECT_EQ(favorecidos, (std::set<Pagina>{Pagina::BradescoPagfor, Pagina::Sofisa, Pagina::Banrisul, Pagina::Safra, Pagina::Hsbc}));
    EXPECT_STREQ(EditFavorecido(Pagina::Hsbc), "DBEdit4");
    EXPECT_EQ(EditFavorecido(Pagina::Itau), nullptr);
    const std::map<Pagina, std::pair<std::string, std::string>> limpa = {
        {Pagina::Sicoob, {"SpeedButton30", "SpeedButton32"}},
        {Pagina::Sofisa, {"btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel"}},
        {Pagina::Banrisul, {"SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel"}},
        {Pagina::Bradesco240, {"SpeedButton27", "SpeedButton13"}},
        {Pagina::Santander, {"SpeedButton24", "SpeedButton28"}},
    };
    for (const MembroLimpaContaTributo& m : kLimpaContasTributos)
        EXPECT_EQ(limpa.at(m.pagina), std::make_pair(std::string(m.botaoCodigo), std::string(m.botaoLinha)));
    EXPECT_EQ(TipoPessoaAoSairDoNome(u"JOSE"_s), u"F"_s);
    EXPECT_FALSE(TipoPessoaAoSairDoNome(u"  "_s));
    EXPECT_FALSE(TipoPessoaAoSairDoNome(QVariant()));
    EXPECT_EQ(TipoDocAoSairDaHora(QVariant()), u"C"_s);
    EXPECT_EQ(TipoDocAoSairDaHora(u"X"_s), u"C"_s);
    EXPECT_FALSE(TipoDocAoSairDaHora(u"D"_s));
    EXPECT_FALSE(TipoDocAoSairDaHora(u"C"_s));
}
