// Zelmatra's pre-printed outgoing notes: the browser's list in one job of 66-line pages at 12 cpi,
// the recipient's rural property, the driver beside the carrier, titles converted by their index,
// product lines with their observation, the packaging declaration at the foot.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaZelmatra.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/DeclaracaoEmbalagem.h"
#include "layouts/base/Formatos.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "layouts/outgoing_notes/ImpressaoNotaSaidaDolmira.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;
using namespace carry_over;

namespace {

// The note cursor: the note, its customer or the rural property it goes to (the property's name
// and address, a blank district, its registration, phone, city, postcode and state), the note's
// carrier with its entity's document, the driver written on the romaneio (else its staff
// driver's), the order and the note's tax functions; every chosen note prints, with or without a
// romaneio on its order (as Dolmira's).
const char* const kSqlNotas = R"(
    SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SITUACAO,
           P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,
           N.DATA_SAIDA, CAST(N.DATA_EMISSAO AS date) AS DATA_EMISSAO,
           coalesce(N.TOTAL_PRODUTOS, 0) AS TOTAL_PRODUTOS, coalesce(N.VALOR_TOTAL_NOTA, 0) AS VALOR_TOTAL,
           coalesce(N.FRETE, 0) AS FRETE, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES,
           CASE WHEN N.TIPO_FRETE = 'C' THEN '1' ELSE '2' END AS TIPO_FRETE,
           N.PESO_BRUTO, N.PESO_LIQUIDO,
           C.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, tulva.so_numero(C.CGC) AS CGC_CLIENTE, C.TIPO_PESSOA,
           CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NULL THEN concat_ws(' ', C.ENDERECO, C.NUMERO)
                ELSE PR.NOME || '-' || PR.ENDERECO END AS ENDERECO_CLIENTE,
           CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NULL THEN C.BAIRRO ELSE ' ' END AS BAIRRO_CLIENTE,
           CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NULL THEN C.INSCRICAO_ESTADUAL ELSE PR.INSCRICAO_ESTADUAL END
             AS INSCRICAO_ESTADUAL_CLIENTE,
           CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NULL THEN C.FONE ELSE PR.TELEFONE END AS FONE_CLIENTE,
           CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NULL THEN C.CIDADE ELSE PR.CIDADE END AS CIDADE_CLIENTE,
           CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NULL THEN C.CEP ELSE PR.CEP END AS CEP_CLIENTE,
           CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NULL THEN C.UF ELSE PR.UF END AS UF_CLIENTE,
           T.SEQUENCIAL_TRANSPORTADORA,
           concat_ws(' ', T.ENDERECO, T.NUMERO) AS ENDERECO_TRANSPORTADORA, T.CIDADE AS CIDADE_TRANSPORTADORA,
           T.UF AS UF_TRANSPORTADORA, tulva.so_numero(T.CGC) AS CGC_TRANSPORTADORA,
           T.INSCRICAO_ESTADUAL AS INSCRICAO_ESTADUAL_TRANSP,
           E.ID_ENTIDADE AS ID_ENTIDADE_TRANSP, E.TIPO_ENTIDADE, tulva.so_numero(E.CPF_CNPJ) AS CPF_CNPJ_TRANSP,
           coalesce(R.NOME_MOTORISTA, F.NOME) AS NOME_MOTORISTA,
           CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END
             || ' - ' || coalesce(R.NOME_MOTORISTA, F.NOME, '') AS TRANSPORTATORA_E_MOTORISTA,
           P.OBSERVACAO_NOTA, R.PLACA_VEICULO,
           tulva_ven.codigo_natureza(N.SEQUENCIAL_NOTA_SAIDA) AS CODIGO_NATUREZA_OPERACAO,
           tulva_ven.descricao_natureza(N.SEQUENCIAL_NOTA_SAIDA) AS DESCRICAO_NATUREZA_OPERACAO,
           coalesce(tulva_fis.base_icms(N.SEQUENCIAL_NOTA_SAIDA), 0) AS BASE_ICMS,
           coalesce(tulva_fis.valor_icms(N.SEQUENCIAL_NOTA_SAIDA), 0) AS IMPOSTO_ICMS
      FROM TULVA_MAT.NOTA_SAIDA N
      JOIN TULVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
      JOIN TULVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
      LEFT JOIN TULVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
      LEFT JOIN TULVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
      LEFT JOIN TULVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA
      LEFT JOIN TULVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE
      LEFT JOIN TULVA_AGR.PROPRIEDADE_RURAL PR ON PR.SEQUENCIAL_PROPRIEDADE = N.SEQUENCIAL_PROPRIEDADE
     WHERE 1 = 1)";

// The titles' index factor at the note's issue date, from the first of the order's titles by
// number: 1 for an index described "REAL"; its quote that day; null (read as 1, the titles' own
// values) for a title without an index or a day without a quote.
const char* const kSqlIndice = R"(
    SELECT /*PRG #6467*/ CASE WHEN upper(i.descricao) = 'REAL' THEN 1
                              ELSE nullif(tulva_fin.valor_indice(t.codigo_indice, CAST(:p_data_base AS timestamp)), 0) END AS fator
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
      JOIN tulva_fin.indice i ON i.codigo_indice = t.codigo_indice
     WHERE r.sequencial_pedido = :sequencial_pedido
     ORDER BY t.numero_titulo, t.sequencial_titulo_receber
     LIMIT 1)";

// The write-back once the note printed: the printed mark (series "U" too when the browser
// supplies the numbers), and the form number as the document of the order's batch accounts.
const char* const kSqlSituacao =
    "UPDATE /*PRG #6467*/ TULVA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida";
const char* const kSqlSituacaoSerie = "UPDATE /*PRG #6467*/ TULVA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U'"
                                      " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida";
const char* const kSqlContaCorrente = R"(
    UPDATE /*PRG #6467*/ tulva_ven.conta_corrente_produto
       SET documento = :nota_saida
     WHERE seq_conta_corrente IN (SELECT l.sequencial_conta_corrente
                                    FROM tulva_ven.item_pedido_lote l
                                    JOIN tulva_ven.item_pedido ip ON ip.sequencial_item_pedido = l.sequencial_item_pedido
                                   WHERE ip.sequencial_pedido = :sequencial_pedido))";

const char* const kValor = "###,###,##0.00";

const Bloco kCabecalho = {
    {2,  63, padrao, literal("XX")},
    {7,  2,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO")},
    {7,  34, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,  padrao, campo("RAZAO_SOCIAL_CLIENTE")},
    {10, 64, padrao, texto("DOCUMENTO")},
    {10, 87, padrao, campo("DATA_EMISSAO")},
    {12, 2,  padrao, campo("ENDERECO_CLIENTE")},
    {12, 48, padrao, campo("BAIRRO_CLIENTE")},
    {12, 73, padrao, campo("CEP_CLIENTE")},
    {12, 87, padrao, campo("DATA_SAIDA", corte(10))},
    {14, 2,  padrao, campo("CIDADE_CLIENTE")},
    {14, 60, padrao, campo("UF_CLIENTE")},
    {14, 64, padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
};

// The title's value times the index factor.
Conteudo valorTitulo(int largura)
{
    return [largura](const Contexto& x) {
        const double fator = x.estado.textos.value(u"FATOR"_s).toDouble();
        return PreencheBrancos(platform::formatFloat(QString::fromUtf8(kValor), x.linha.field(u"VALOR_PARCELA"_s).asFloat() * fator),
                               largura);
    };
}

// Four titles: the first on 17 and the second on 18 at the left, the third on 18 and the fourth
// on 19 at the right.
struct PosicaoTitulo {
    int linha, numero, vencimento, valor, largura;
};
const PosicaoTitulo kTitulos[] = {{17, 2, 17, 31, 15}, {18, 2, 17, 31, 15}, {18, 50, 65, 78, 21}, {19, 50, 65, 78, 21}};

// The product and its line in comp17: 25 characters of the name, "/", 20 of the line, 50 at most.
Conteudo nomeELinha()
{
    return [](const Contexto& x) {
        return (x.linha.field(u"NOME_PRODUTO"_s).asString().left(25) + u'/' + x.linha.field(u"NOME_LINHA"_s).asString().left(20))
            .left(50);
    };
}

const Bloco kProduto = {
    {item, 2,  padrao, campo("CODIGO_PRODUTO")},
    {item, 8,  comp17, nomeELinha()},
    {item, 48, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 52, padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 55, padrao, mascara("QUANTIDADE", ",0.00", alinhaDireita(6))},
    {item, 65, padrao, mascara("VALOR_UNITARIO", "#,##0.000000", alinhaDireita(12))},
    {item, 79, padrao, mascara("VALOR_TOTAL_PRODUTO", "##,###,##0.00#", alinhaDireita(14))},
    {item, 92, padrao, aliquota("ALIQUOTA_ICMS")},
};

const Bloco kTotais = {
    {42, 3,  padrao, mascara("BASE_ICMS", kValor)},
    {42, 22, padrao, mascara("IMPOSTO_ICMS", kValor)},
    {42, 50, padrao, literal("0,00")},
    {42, 70, padrao, literal("0,00")},
    {42, 82, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {44, 3,  padrao, mascara("FRETE", kValor)},
    {44, 22, padrao, literal("0,00")},
    {44, 50, padrao, literal("0,00")},
    {44, 70, padrao, literal("0,00")},
    {44, 82, padrao, mascara("VALOR_TOTAL", kValor)},
    {47, 4,  comp17, campo("TRANSPORTATORA_E_MOTORISTA")},
    {47, 58, padrao, campo("TIPO_FRETE")},
    {47, 60, padrao, campo("PLACA_VEICULO")},
    {47, 75, padrao, texto("DOCUMENTO_TRANSP")},
    {49, 4,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 48, padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 71, padrao, campo("UF_TRANSPORTADORA")},
    {49, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 10, padrao, campo("QUANTIDADE_VOLUMES")},
    {51, 20, padrao, campo("ESPECIE_VOLUMES")},
    {51, 72, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {51, 85, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {54, 10, padrao, juntaLinhas("OBSERVACAO_NOTA")},
};

// The totals and carrier boxes of a page that goes on over.
const Bloco kPreenchimento = {
    {42, 8,  padrao, literal("******")},
    {42, 24, padrao, literal("******")},
    {42, 50, padrao, literal("******")},
    {42, 70, padrao, literal("******")},
    {42, 82, padrao, literal("******")},
    {44, 8,  padrao, literal("******")},
    {44, 24, padrao, literal("******")},
    {44, 50, padrao, literal("******")},
    {44, 70, padrao, literal("******")},
    {44, 82, padrao, literal("******")},
    {47, 4,  padrao, literal("****************")},
    {47, 58, padrao, literal("**")},
    {47, 60, padrao, literal("********")},
    {47, 75, padrao, literal("***")},
    {49, 4,  padrao, literal("****************")},
    {49, 48, padrao, literal("****************")},
    {49, 71, padrao, literal("***")},
    {49, 75, padrao, literal("*********")},
    {51, 10, padrao, literal("***")},
    {51, 20, padrao, literal("*****")},
    {51, 72, padrao, literal("*******")},
    {51, 85, padrao, literal("*******")},
};

// On every page: the order number and the plant's registration (a deployed setting).
const Bloco kTodaPagina = {
    {39, 8,  padrao, literal("Nr. Pedido: ") + campo("NUMERO_PEDIDO")},
    {40, 78, padrao, texto("REGISTRO")},
};

// Pages of 16 counted rows from line 21, 15 under the carry-in line at (22, 1); the carry-over
// line two lines below a full page's last row (38 on the first page); a note ends on the page of
// its last row.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 16,
    .linhaInicial = 20,
    .linhaContinuacao = 21,
    .linhasATransportar = 2,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 1},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kTodaPagina,
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint3,
    .geometria = {66, 80, std::nullopt, platform::Pitch::S12cpp, true},
    .trabalho = Trabalho::UmParaTodos,
    .dialogo = Dialogo::Setup,
    .cancelamento = Cancelamento::Aborta,
    .selecao = Selecao::ClausulaIn,
    .textoNotas = kSqlNotas,
    .aliasNota = "N",
    .numeracao = Numeracao::AntesDosBlocos,
    .pulaMilhao = true,
    .gravacao = Gravacao::AtualizaNota,
};

const int kMaxTitulos = 4;
const int kObservacaoCurta = 55;    // a product observation's first line
const int kObservacaoLonga = 120;   // its second line, characters 56 to 175
const int kPrimeiraObservacao = 34; // Q_Obs_Zelma's first line, unless the items go further down

// What a row counts toward its page: 1, one more with a product observation, one more past 55
// characters.
int Linhas(const QString& observacao)
{
    if (observacao.isEmpty()) return 1;
    return observacao.size() > kObservacaoCurta ? 3 : 2;
}

QString Setting(const char* chave) { return platform::setting(u"nota_saida_zelmatra/"_s + QString::fromUtf8(chave)); }

double Fator(const platform::Query& nota)
{
    const QVariant fator = frame::Data_Base().scalar(QString::fromUtf8(kSqlIndice),
                                                     {{u"p_data_base"_s, nota.field(u"DATA_EMISSAO"_s).value()},
                                                      {u"sequencial_pedido"_s, nota.field(u"SEQUENCIAL_PEDIDO"_s).value()}});
    return fator.isNull() ? 1 : fator.toDouble();
}

void CorpoZelmatra(NotaImpressa& n)
{
    const platform::Query& nota = n.nota;
    const QVariant chave = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.estado.textos.insert(u"DOCUMENTO"_s, DocumentoDestinatario(nota));
    n.estado.textos.insert(u"DOCUMENTO_TRANSP"_s, DocumentoTransportadora(nota));
    n.estado.textos.insert(u"REGISTRO"_s, Setting("registro_planta"));
    n.estado.textos.insert(u"FATOR"_s, QString::number(Fator(nota), 'g', 17));

    const auto cabecalho = [&] { n.Imprime(kCabecalho); };
    cabecalho();

    platform::Query& titulos = *n.notas.Q_TituloNota;
    titulos.close();
    titulos.bind(u"Sequencial_Nota_Saida"_s, chave);
    titulos.open();
    int i = 0;
    for (titulos.first(); !titulos.eof() && i < kMaxTitulos; titulos.next(), ++i) {
        const PosicaoTitulo& p = kTitulos[i];
        n.estado.linha = p.linha;
        n.Imprime({{item, p.numero, padrao, campo("NUMERO_TITULO")},
                   {item, p.vencimento, padrao, campo("VENCIMENTO")},
                   {item, p.valor, padrao, valorTitulo(p.largura)}},
                  titulos);
    }

    platform::Query& itens = *n.notas.Q_Item_Pedido;
    itens.close();
    itens.bind(u"seq_nota"_s, chave);
    itens.open();
    PaginasNota paginas(kContinuacao, n.estado, {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, cabecalho});
    int ultimaLinha = 0; // the line of the last item printed
    for (itens.first(); !itens.eof(); itens.next()) {
        if (itens.field(u"ID_ITEM_SAIDA_PRODUTO"_s).asFloat() == 0) {
            // A discount, observation or retention row: nothing printed, no line, one row counted.
            paginas.SemLinha(1);
            paginas.Conta(1);
            continue;
        }
        const QString observacao = itens.field(u"OBSERVACAO_PRODUTO"_s).asString();
        const int linhas = Linhas(observacao);
        paginas.Linha(linhas);
        paginas.Conta(linhas, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
        n.Imprime(kProduto, itens);
        if (!observacao.isEmpty()) {
            n.impressora.ImpF(++n.estado.linha, 7, observacao.left(kObservacaoCurta), comp17);
            if (linhas == 3) n.impressora.ImpF(++n.estado.linha, 7, observacao.mid(kObservacaoCurta, kObservacaoLonga), comp17);
        }
        ultimaLinha = n.estado.linha;
    }
    paginas.Fim();

    // The ICMS groups' texts below the items: from line 34, or the line after the last item
    // when the items go further down.
    platform::Query& obs = *n.notas.Q_Obs_Zelma;
    obs.close();
    obs.bind(u"seq_nota"_s, chave);
    obs.open();
    int linha = std::max(kPrimeiraObservacao, ultimaLinha + 1);
    for (obs.first(); !obs.eof(); obs.next())
        n.impressora.Imp(linha++, 2, frame::JuntaLinhas(obs.field(u"OBSERVACAO"_s).asString()));

    n.Imprime(kTotais);
    n.Imprime(kTodaPagina);
    ImprimeDeclaracaoEmbalagem(n.impressora, 53, true); // accents removed, lines 53 to 59

    // The write-back, in the job's unit: kept only when the job left.
    platform::Connection& banco = frame::Data_Base();
    banco.execute(QString::fromUtf8(n.notas.controla_formulario == 0 ? kSqlSituacao : kSqlSituacaoSerie),
                  {{u"sequencial_nota_saida"_s, chave}});
    banco.execute(QString::fromUtf8(kSqlContaCorrente), {{u"nota_saida"_s, n.notas.numero_nota_inicial},
                                                         {u"sequencial_pedido"_s, nota.field(u"SEQUENCIAL_PEDIDO"_s).value()}});
}

} // namespace

void ImpressaoNotaSaidaZelmatra(invoicing::TF_Nota_Faturada& notas) { ImprimeNotas(notas, kLeiaute, CorpoZelmatra); }

void impressao_nota_saida_zelmatra(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaZelmatra(notas); }

} // namespace tulva::layouts::outgoing_notes
