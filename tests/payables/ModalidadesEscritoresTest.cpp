// Every paying bank, layout and modality the modality window can store, through that bank's
// payment writer: one item of the bank's seeded payment takes each code in turn and the run's
// log must carry no refusal of its modality, except the differences listed here with their
// reasons (a modality the window offers that the bank's file cannot carry).
#include "PagamentosSupport.h"

#include "payables/modality/ArranjoBancosVista.h"
#include "payables/modality/ArranjoPagforHsbc.h"
#include "payables/modality/CodigosModalidade.h"
#include "payables/modality/EscolhasModalidade.h"

#include <QRegularExpression>

#include <set>

using namespace tulva;
using namespace tulva::payables::modality;
using namespace Qt::StringLiterals;

namespace {

class ModalidadesEscritores : public test::PagamentosTest {
protected:
    static void SetUpTestSuite()
    {
        PagamentosTest::SetUpTestSuite();
        static const bool semeado = [] {
            auto banco = test::SessaoPreparada();
            test::Semeia(*banco, {"pagamentos_bancos", "pagamentos_cnab240"});
            return true;
        }();
        (void)semeado;
    }

    // The codes the window offers for a bank: its fixed list, or its view's rows.
    std::vector<QString> CodigosDaJanela(int banco, const QString& leiaute)
    {
        std::vector<QString> c;
        for (const Codigo& m : Modalidades(banco, leiaute))
            c.push_back(m.codigo);
        if (ListaDaView(PaginaDoBanco(banco, leiaute))) {
            const auto r = banco_().exec(u"SELECT modalidade_pagamento FROM tulva_fin.v_descricao_modalidade_pagto "
                                         "WHERE codigo_banco = :b ORDER BY descricao_modalidade"_s, {{u"b"_s, banco}});
            for (int i = 0; i < r.rowCount(); ++i) c.push_back(r.value(i, 0).toString());
        }
        return c;
    }

    // The codes of one bank that the writer refuses as a modality (a blank one, or one its layout
    // does not carry), running the payment once per code on its first title item.
    std::map<QString, QString> Recusados(int pagamento, int banco, const QString& leiaute)
    {
        const QVariant linha = banco_().scalar(u"SELECT min(i.id_titulo_pagar_modalidade) FROM tulva_fin.item_pagamento_eletronico i "
                                               "WHERE i.sequencial_pagamento = :p"_s, {{u"p"_s, pagamento}});
        const QString titulo = banco_().scalar(u"SELECT sequencial_titulo_pagar FROM tulva_fin.titulo_pagar_modalidade "
                                               "WHERE id_titulo_pagar_modalidade = :m"_s, {{u"m"_s, linha}}).toString();
        static const QRegularExpression recusa(
            u"Modalidade de pagamento inválida|Modalidade/Lançamento de pagamento inválida|não é aceita pelo"_s);
        std::map<QString, QString> recusados;
        for (const QString& codigo : CodigosDaJanela(banco, leiaute)) {
            banco_().execute(u"SAVEPOINT modalidade"_s);
            banco_().execute(u"UPDATE tulva_fin.titulo_pagar_modalidade SET modalidade_pagamento = :c, codigo_banco_modalidade = :b "
                             "WHERE id_titulo_pagar_modalidade = :m"_s, {{u"c"_s, codigo}, {u"b"_s, banco}, {u"m"_s, linha}});
            // Only this run's log: a run without faults writes none.
            const QVariant antes = banco_().scalar(u"SELECT coalesce(max(id_execucao), 0) FROM tulva_fin.log_remessa_pagfor"_s);
            Envia(pagamento);
            const auto log = banco_().exec(u"SELECT sequencial_titulo_pagar || ' ' || codigo_fornecedor || ' ' || observacao "
                                           "FROM tulva_fin.log_remessa_pagfor WHERE id_execucao > :antes ORDER BY id_execucao, ordem"_s,
                                           {{u"antes"_s, antes}});
            QStringList linhas;
            for (int i = 0; i < log.rowCount(); ++i) linhas << log.value(i, 0).toString();
            for (const QString& l : linhas)
                if (l.startsWith(titulo + u' ') && recusa.match(l).hasMatch())
                    recusados[codigo.isEmpty() ? u"(blank)"_s : codigo] = l.section(u' ', 2);
            banco_().execute(u"ROLLBACK TO SAVEPOINT modalidade"_s);
        }
        return recusados;
    }

    platform::Connection& banco_() { return banco(); }
};

std::set<QString> Chaves(const std::map<QString, QString>& m)
{
    std::set<QString> s;
    for (const auto& [k, v] : m) s.insert(k);
    return s;
}

struct CasoEscritor {
    const char* nome;
    int pagamento;
    int banco;
    const char* leiaute;
    const char* preparo; // the statement that points the payment at this bank's writer (empty: the seed's)
    std::set<QString> diferencas;
};

TEST_F(ModalidadesEscritores, EveryStoredModalityGoesThroughItsBanksWriter)
{
    const std::vector<CasoEscritor> casos = {
        {"Bradesco PAGFOR", 7001, 237, "CNAB 500", "", {}},
        {"Safra", 7002, 422, "", "", {}},
        {"Banco do Brasil", 7003, 1, "", "", {}},
        {"Real", 7011, 356, "", "", {}},
        {"Itau", 7012, 341, "", "", {}},
        {"Santander", 7013, 33, "", "", {}},
        // The list's ninth item is one blank that stores no code: the frame refuses the blank modality.
        {"HSBC", 7014, 399, "", "", {u"(blank)"_s}},
        {"Citibank", 7015, 745, "", "", {}},
        {"Unibanco", 7016, 409, "", "", {}},
        {"Bradesco CNAB 240", 7901, 237, "CNAB 240",
         "UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradescocnab240', leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237",
         // The bank's CNAB 240 list offers services that are no payment of a title (favoured-party
         // registration 99, statements 40, 70, 73, account debit 50, judicial deposits 71, 72), and
         // payments the writer has no records for yet: salary card 04, savings credit 05, payment
         // order 10, IPTU 19, payment with authentication 20, IPVA, licensing and DPVAT 25-27.
         {u"04"_s, u"05"_s, u"10"_s, u"19"_s, u"20"_s, u"25"_s, u"26"_s, u"27"_s, u"40"_s, u"50"_s, u"70"_s, u"71"_s,
          u"72"_s, u"73"_s, u"99"_s}},
        // The registry's CNAB 240 writer carries credits, boletos, bills and three taxes: Banrisul's
        // payment order 10, payment with authentication 20 and PIX 45 have no records there.
        {"Banrisul", 7902, 41, "", "", {u"10"_s, u"20"_s, u"45"_s}},
        {"Sofisa", 7902, 637, "",
         "INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) VALUES (637, 'SOFISA', 'ex_gera_pagamento_eletronico_cnab240', 'CNAB 240'); "
         "UPDATE tulva_fin.agencia SET codigo_banco = 637 WHERE sequencial_agencia = 7906",
         // The same writer for Sofisa: its salary card 04, investment-account TED 44, debit 50,
         // statement 70, authentication 20, the taxes 19 and 21-27 and PIX 45 and 47.
         {u"04"_s, u"19"_s, u"20"_s, u"21"_s, u"22"_s, u"23"_s, u"24"_s, u"25"_s, u"26"_s, u"27"_s, u"44"_s, u"45"_s,
          u"47"_s, u"50"_s, u"70"_s}},
        {"SICOOB", 7902, 756, "",
         "INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) VALUES (756, 'SICOOB', 'ex_gera_pagamento_eletronico_cnab240', 'CNAB 240'); "
         "UPDATE tulva_fin.agencia SET codigo_banco = 756 WHERE sequencial_agencia = 7906",
         {}},
    };
    for (const CasoEscritor& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(u"SAVEPOINT escritor"_s);
        if (*c.preparo)
            for (const QString& s : QString::fromUtf8(c.preparo).split(u"; "_s)) banco().execute(s);
        const std::map<QString, QString> recusados = Recusados(c.pagamento, c.banco, QString::fromLatin1(c.leiaute));
        QStringList texto;
        for (const auto& [k, v] : recusados) texto << k + u": "_s + v;
        EXPECT_EQ(Chaves(recusados), c.diferencas) << texto.join(u'\n').toStdString();
        banco().execute(u"ROLLBACK TO SAVEPOINT escritor"_s);
    }
}

// A row of each chooser's main kinds: the seeded title item takes the chooser's writes for the
// item (as the window leaves the row: its code, its defaults, the PIX key), is stored, read back and
// goes through its bank's writer without a refusal of its modality.
TEST_F(ModalidadesEscritores, ChosenRowsGoThroughTheirBanksWriter)
{
    struct Caso {
        const char* nome;
        int pagamento;
        Pagina pagina;
        const char* preparo;
        std::vector<int> itens;
    };
    const std::vector<Caso> casos = {
        {"Santander", 7013, Pagina::Santander, "", {0, 1, 5}},
        {"Real", 7011, Pagina::Real, "", {0, 6, 17}},
        {"Itau", 7012, Pagina::Itau, "", {0, 8, 21}},
        {"Citibank", 7015, Pagina::Citibank, "", {2, 4}},
        {"Unibanco", 7016, Pagina::Unibanco, "", {1, 7}},
        {"Bradesco CNAB 240", 7901, Pagina::Bradesco240,
         "UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradescocnab240', leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237",
         {3, 18, 22}},
        {"Bradesco PAGFOR", 7001, Pagina::BradescoPagfor, "", {0, 4, 6}},
        {"HSBC", 7014, Pagina::Hsbc, "", {0, 5, 6}},
    };
    static const QRegularExpression recusa(u"Modalidade de pagamento inválida|Modalidade/Lançamento de pagamento inválida|não é aceita pelo"_s);
    for (const Caso& c : casos) {
        const int bancoDaPagina = BancoDaPagina(c.pagina);
        const QString leiaute = c.pagina == Pagina::Bradesco240 ? QString::fromLatin1(kLeiauteCnab240) : QString();
        const QVariant linha = banco().scalar(u"SELECT min(i.id_titulo_pagar_modalidade) FROM tulva_fin.item_pagamento_eletronico i "
                                              "WHERE i.sequencial_pagamento = :p"_s, {{u"p"_s, c.pagamento}});
        for (int item : c.itens) {
            const Codigo escolhido = Modalidades(bancoDaPagina, leiaute).at(size_t(item));
            SCOPED_TRACE(testing::Message() << c.nome << " " << escolhido.texto.toStdString());
            banco().execute(u"SAVEPOINT escolha"_s);
            if (*c.preparo) banco().execute(QString::fromUtf8(c.preparo));
            const platform::Result r = banco().exec(u"SELECT * FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :m"_s,
                                                    {{u"m"_s, linha}});
            QVariantMap atual;
            for (int k = 0; k < r.columnCount(); ++k) atual.insert(r.columnName(k).toUpper(), r.value(0, k));
            atual.insert(u"CODIGO_BANCO_MODALIDADE"_s, bancoDaPagina);
            std::vector<Escrita> escritas = {{u"CODIGO_BANCO_MODALIDADE"_s, bancoDaPagina},
                                             {u"MODALIDADE_PAGAMENTO"_s, escolhido.codigo},
                                             {u"DESCRICAO_MODALIDADE"_s, escolhido.texto}};
            if (const Escolhedor* e = EscolhedorDe(c.pagina)) {
                EntradaEscolha entrada;
                entrada.item = item;
                entrada.edicao = true;
                entrada.linha = atual;
                const DecisaoEscolha d = Escolhe(*e, entrada, [] { return std::optional<BancoCredito>(); },
                                                 [] { return ChaveFornecedor{u"PIX@FRIGOVALE.COM.BR"_s, u"02"_s}; });
                escritas.insert(escritas.end(), d.escritas.begin(), d.escritas.end());
            } else {
                const ArranjoProprio a = c.pagina == Pagina::Hsbc ? ArranjaHsbc(escolhido.codigo, atual, false, false)
                                                                  : ArranjaPagfor(escolhido.codigo, atual, false, false);
                escritas.insert(escritas.end(), a.escritas.begin(), a.escritas.end());
            }
            // Stored as the window's save stores it (the column names are this table's own).
            for (const Escrita& w : escritas)
                banco().execute(u"UPDATE tulva_fin.titulo_pagar_modalidade SET %1 = :v WHERE id_titulo_pagar_modalidade = :m"_s.arg(w.coluna.toLower()),
                                {{u"v"_s, w.valor}, {u"m"_s, linha}});
            const QVariantMap depois = AplicaEscritas(atual, escritas);
            for (const QString& coluna : {u"MODALIDADE_PAGAMENTO"_s, u"CODIGO_BANCO_FORNECEDOR"_s, u"FINALIDADE_DOC"_s, u"CHAVE_PIX"_s})
                EXPECT_EQ(banco().scalar(u"SELECT %1 FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :m"_s.arg(coluna.toLower()),
                                         {{u"m"_s, linha}}).toString(),
                          depois.value(coluna).toString())
                    << coluna.toStdString();
            const QString titulo = atual.value(u"SEQUENCIAL_TITULO_PAGAR"_s).toString();
            const QVariant antes = banco().scalar(u"SELECT coalesce(max(id_execucao), 0) FROM tulva_fin.log_remessa_pagfor"_s);
            Envia(c.pagamento);
            const auto log = banco().exec(u"SELECT sequencial_titulo_pagar || ' ' || codigo_fornecedor || ' ' || observacao "
                                          "FROM tulva_fin.log_remessa_pagfor WHERE id_execucao > :antes ORDER BY id_execucao, ordem"_s,
                                          {{u"antes"_s, antes}});
            for (int i = 0; i < log.rowCount(); ++i) {
                const QString l = log.value(i, 0).toString();
                EXPECT_FALSE(l.startsWith(titulo + u' ') && recusa.match(l).hasMatch()) << l.toStdString();
            }
            banco().execute(u"ROLLBACK TO SAVEPOINT escolha"_s);
        }
    }
}

// A new row of each view-based page's main kinds: the seeded title item takes the page's
// arrangement and new-row adjustment for the code (as the window leaves a new row; a bill's typed
// code kept, as the user types it after the choice), is stored, read back and goes through its
// bank's writer (the CNAB 240 writer for 41, 637 and 756, Safra's own) without a refusal of its
// modality.
TEST_F(ModalidadesEscritores, NewViewPageRowsGoThroughTheirBanksWriter)
{
    struct Caso {
        const char* nome;
        int pagamento;
        Pagina pagina;
        const char* preparo;
        std::vector<const char*> codigos;
    };
    const std::vector<Caso> casos = {
        {"Banrisul", 7902, Pagina::Banrisul, "", {"01", "41", "30", "11", "16"}},
        {"Sofisa", 7902, Pagina::Sofisa,
         "INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) VALUES (637, 'SOFISA', 'ex_gera_pagamento_eletronico_cnab240', 'CNAB 240'); "
         "UPDATE tulva_fin.agencia SET codigo_banco = 637 WHERE sequencial_agencia = 7906",
         {"01", "41", "30", "11"}},
        {"SICOOB", 7902, Pagina::Sicoob,
         "INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) VALUES (756, 'SICOOB', 'ex_gera_pagamento_eletronico_cnab240', 'CNAB 240'); "
         "UPDATE tulva_fin.agencia SET codigo_banco = 756 WHERE sequencial_agencia = 7906",
         {"01", "03", "30", "11", "17"}},
        {"Safra", 7002, Pagina::Safra, "", {"CC", "TED", "COB"}},
    };
    static const QRegularExpression recusa(u"Modalidade de pagamento inválida|Modalidade/Lançamento de pagamento inválida|não é aceita pelo"_s);
    const QStringList boleto = {u"CODIGO_BARRA_BOLETO"_s, u"LINHA_DIGITAVEL_BLOCO1"_s, u"LINHA_DIGITAVEL_BLOCO2"_s,
                                u"LINHA_DIGITAVEL_BLOCO3"_s, u"LINHA_DIGITAVEL_BLOCO4"_s, u"DATA_VENCIMENTO_BOLETO"_s,
                                u"VALOR_DOCUMENTO"_s, u"ID_TIPO_CODBAR"_s};
    for (const Caso& c : casos) {
        const int bancoDaPagina = BancoDaPagina(c.pagina);
        const QVariant linha = banco().scalar(u"SELECT min(i.id_titulo_pagar_modalidade) FROM tulva_fin.item_pagamento_eletronico i "
                                              "WHERE i.sequencial_pagamento = :p"_s, {{u"p"_s, c.pagamento}});
        for (const char* codigo : c.codigos) {
            SCOPED_TRACE(testing::Message() << c.nome << " " << codigo);
            banco().execute(u"SAVEPOINT nova"_s);
            if (*c.preparo)
                for (const QString& s : QString::fromUtf8(c.preparo).split(u"; "_s)) banco().execute(s);
            const platform::Result r = banco().exec(u"SELECT * FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :m"_s,
                                                    {{u"m"_s, linha}});
            QVariantMap semeada;
            for (int k = 0; k < r.columnCount(); ++k) semeada.insert(r.columnName(k).toUpper(), r.value(0, k));
            std::vector<Escrita> escritas = {{u"CODIGO_BANCO_MODALIDADE"_s, bancoDaPagina},
                                             {u"MODALIDADE_PAGAMENTO"_s, QString::fromLatin1(codigo)}};
            EntradaVista e;
            e.linha = AplicaEscritas(semeada, escritas);
            e.novaLinha = e.edicao = true;
            const ArranjoVista arranjo = ArranjaBancoVista(c.pagina, e);
            ASSERT_TRUE(arranjo.listado);
            escritas.insert(escritas.end(), arranjo.escritas.begin(), arranjo.escritas.end());
            e.linha = AplicaEscritas(semeada, escritas);
            const ArranjoVista ajuste = AjustaCamposBancoVista(c.pagina, e, [] { return ChaveFornecedor{}; });
            escritas.insert(escritas.end(), ajuste.escritas.begin(), ajuste.escritas.end());
            // A bill's code is typed after the choice: the seeded one again.
            if (arranjo.montaGrade || arranjo.modoContasTributos)
                for (const QString& b : boleto) escritas.push_back({b, semeada.value(b)});
            for (const Escrita& w : escritas)
                banco().execute(u"UPDATE tulva_fin.titulo_pagar_modalidade SET %1 = :v WHERE id_titulo_pagar_modalidade = :m"_s.arg(w.coluna.toLower()),
                                {{u"v"_s, w.valor}, {u"m"_s, linha}});
            const QVariantMap depois = AplicaEscritas(semeada, escritas);
            for (const QString& coluna : {u"MODALIDADE_PAGAMENTO"_s, u"CODIGO_COMPENSACAO"_s, u"FINALIDADE_DOC"_s, u"FINALIDADE_TED"_s,
                                          u"TIPO_PESSOA_FAVORECIDO"_s, u"TIPO_DOCUMENTO"_s, u"CODIGO_BARRA_BOLETO"_s})
                EXPECT_EQ(banco().scalar(u"SELECT %1 FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :m"_s.arg(coluna.toLower()),
                                         {{u"m"_s, linha}}).toString(),
                          depois.value(coluna).toString())
                    << coluna.toStdString();
            const QString titulo = semeada.value(u"SEQUENCIAL_TITULO_PAGAR"_s).toString();
            const QVariant antes = banco().scalar(u"SELECT coalesce(max(id_execucao), 0) FROM tulva_fin.log_remessa_pagfor"_s);
            Envia(c.pagamento);
            const auto log = banco().exec(u"SELECT sequencial_titulo_pagar || ' ' || codigo_fornecedor || ' ' || observacao "
                                          "FROM tulva_fin.log_remessa_pagfor WHERE id_execucao > :antes ORDER BY id_execucao, ordem"_s,
                                          {{u"antes"_s, antes}});
            for (int i = 0; i < log.rowCount(); ++i) {
                const QString l = log.value(i, 0).toString();
                EXPECT_FALSE(l.startsWith(titulo + u' ') && recusa.match(l).hasMatch()) << l.toStdString();
            }
            banco().execute(u"ROLLBACK TO SAVEPOINT nova"_s);
        }
    }
}

} // namespace
