// The borderô of a title: its query, the rule of its counterpart option and the tab that shows it.
#include "receivables/NegociacaoTitulo.h"

#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/Query.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace tulva::receivables {

namespace {

// The wallet is outer-joined: a title whose charge species names none still shows its borderô.
const char* const kSqlBordero = R"(
SELECT /*PRG# 4050*/ b.sequencial_bordero, coalesce(b.sequencial_agencia, cc.sequencial_agencia) AS sequencial_agencia,
       b.codigo_banco, CASE WHEN b.codigo_banco IS NOT NULL THEN concat(b.codigo_banco, ' ', bco.nome) END AS nome_banco,
       b.codigo_empresa_coligada, b.codigo_factoring,
       CASE WHEN ca.codigo_carteira IS NOT NULL THEN concat(ca.codigo_carteira, ' ', ca.descricao) END AS carteira,
       b.codigo_empresa, b.taxa, b.data, b.custo_registro, b.codigo_representante,
       (SELECT count(*) FROM tulva_fin.titulo_receber x WHERE x.sequencial_bordero = b.sequencial_bordero) AS qtd_titulos,
       CASE WHEN ag.sequencial_agencia IS NULL THEN '' ELSE concat('Agência: ', ag.codigo_agencia, ' ', cc.nome) END AS conta_corrente,
       CASE WHEN pf.id_produto_financeiro IS NULL THEN '' ELSE concat(pf.id_produto_financeiro, ' - ', pf.descricao) END
         AS produto_financeiro,
       0::numeric AS valor_taxa_banco, coalesce(b.valor_bruto, 0) AS valor_bruto, coalesce(b.valor_juros, 0) AS valor_juros,
       coalesce(b.valor_tarifa, 0) AS valor_tarifa, coalesce(b.recompra, 0) AS recompra,
       coalesce(b.outras_taxas, 0) AS outras_taxas, coalesce(b.valor_liquido, 0) AS valor_liquido,
       CASE WHEN f.codigo_factoring IS NOT NULL THEN concat(f.codigo_factoring, ' ', f.razao_social) END AS factoring
  FROM tulva_fin.bordero b
  LEFT JOIN tulva_fin.carteira ca ON ca.codigo_carteira = tulva_fin.carteira_atual(CAST(:sequencial_titulo_receber AS numeric))
  LEFT JOIN tulva_fin.banco bco ON bco.codigo_banco = b.codigo_banco
  LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
  LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = coalesce(b.sequencial_agencia, cc.sequencial_agencia)
  LEFT JOIN tulva_fin.produto_financeiro pf ON pf.id_produto_financeiro = b.id_produto_financeiro
  LEFT JOIN tulva_fin.factoring f ON f.codigo_factoring = b.codigo_factoring
 WHERE b.sequencial_bordero = :sequencial)";

const char* const kValores[] = {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS",
                                "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO"};

} // namespace

QString SqlBordero() { return QString::fromUtf8(kSqlBordero); }

OpcaoBordero OpcaoDoBordero(const QVariant& empresaColigada, const QVariant& banco, const QVariant& factoring)
{
    if (!platform::isNull(empresaColigada)) return OpcaoBordero::Nenhuma;
    if (!platform::isNull(banco)) return OpcaoBordero::Banco;
    if (!platform::isNull(factoring)) return OpcaoBordero::Factoring;
    return OpcaoBordero::Nenhuma;
}

AbaNegociacao::AbaNegociacao(const platform::FormBuilder& ui, platform::Area pagina)
{
    using platform::Arrange, platform::at;
    Q_Bordero = ui.query(QStringLiteral("Q_Bordero"), SqlBordero());
    DS_Bordero = ui.source(QStringLiteral("DS_Bordero"), Q_Bordero);
    const auto campo = [this](const char* nome) { return platform::Bound{DS_Bordero, QString::fromLatin1(nome)}; };
    const auto mostra = [](platform::DBEdit* e) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->showsDisplayText = true;
        return e;
    };
    platform::Area topo = pagina.group(QStringLiteral("gbBordero"), QStringLiteral("Borderô"), Arrange::Grid);
    mostra(topo.edit(QStringLiteral("DBE_Bordero"), campo("SEQUENCIAL_BORDERO"), QStringLiteral("Borderô"), at(0, 1)));
    mostra(topo.edit(QStringLiteral("DBE_DataBordero"), campo("DATA"), QStringLiteral("Data"), at(0, 3)));
    mostra(topo.edit(QStringLiteral("DBE_Carteira"), campo("CARTEIRA"), QStringLiteral("Carteira"), at(1, 1)));
    mostra(topo.edit(QStringLiteral("DBE_QtdTitulos"), campo("QTD_TITULOS"), QStringLiteral("Quantidade Títulos"), at(1, 3)));
    topo.stretchColumn(1);

    platform::Area fac = pagina.group(QStringLiteral("gbFactoring"), {}, Arrange::Grid);
    rbFactoring = fac.radio(QStringLiteral("rbFactoring"), QStringLiteral("Factoring"), at(0, 0));
    mostra(fac.edit(QStringLiteral("DBE_Factoring"), campo("FACTORING"), QStringLiteral("Factoring"), at(1, 1)));
    mostra(fac.edit(QStringLiteral("DBE_TaxaFactoring"), campo("TAXA"), QStringLiteral("Taxa"), at(1, 3)));
    mostra(fac.edit(QStringLiteral("DBE_CustoRegistro"), campo("CUSTO_REGISTRO"), QStringLiteral("Custo Registro"), at(1, 5)));
    fac.stretchColumn(1);

    cbRetornadoCarteira = pagina.check(QStringLiteral("cbRetornadoCarteira"),
                                       QStringLiteral("Título retornado para a Carteira de Cobrança"));
    cbRetornadoCarteira->setEnabled(false);

    platform::Area bco = pagina.group(QStringLiteral("gbBanco"), {}, Arrange::Grid);
    rbBanco = bco.radio(QStringLiteral("rbBanco"), QStringLiteral("Banco"), at(0, 0));
    mostra(bco.edit(QStringLiteral("DBE_BancoBordero"), campo("NOME_BANCO"), QStringLiteral("Banco"), at(1, 1, 1, 3)));
    mostra(bco.edit(QStringLiteral("DBE_ContaBordero"), campo("CONTA_CORRENTE"), QStringLiteral("Conta Corrente"), at(2, 1, 1, 3)));
    mostra(bco.edit(QStringLiteral("DBE_ProdutoFinanceiro"), campo("PRODUTO_FINANCEIRO"), QStringLiteral("Produto Financeiro"),
                    at(3, 1, 1, 3)));
    mostra(bco.edit(QStringLiteral("DBE_ValorBruto"), campo("VALOR_BRUTO"), QStringLiteral("Valor Bruto"), at(4, 1)));
    mostra(bco.edit(QStringLiteral("DBE_TaxaBanco"), campo("VALOR_TAXA_BANCO"), QStringLiteral("Taxa"), at(4, 3)));
    mostra(bco.edit(QStringLiteral("DBE_Juros"), campo("VALOR_JUROS"), QStringLiteral("Juros"), at(5, 1)));
    mostra(bco.edit(QStringLiteral("DBE_Tarifa"), campo("VALOR_TARIFA"), QStringLiteral("Tarifa"), at(5, 3)));
    mostra(bco.edit(QStringLiteral("DBE_Recompra"), campo("RECOMPRA"), QStringLiteral("Recompra"), at(6, 1)));
    mostra(bco.edit(QStringLiteral("DBE_OutrasTaxas"), campo("OUTRAS_TAXAS"), QStringLiteral("Outras Taxas"), at(6, 3)));
    mostra(bco.edit(QStringLiteral("DBE_ValorLiquidoBordero"), campo("VALOR_LIQUIDO"), QStringLiteral("Valor Líquido"), at(7, 1)));
    bco.stretchColumn(1);
    pagina.stretch();

    // The two options are display only: one group, so marking one clears the other, and no click.
    auto* grupo = new QButtonGroup(rbBanco);
    grupo->addButton(rbBanco);
    grupo->addButton(rbFactoring);
    for (QRadioButton* b : {rbBanco, rbFactoring}) b->setAttribute(Qt::WA_TransparentForMouseEvents), b->setFocusPolicy(Qt::NoFocus);

    Q_Bordero->afterOpen = [this](platform::Dataset& d) {
        for (const char* c : kValores) d.field(QString::fromLatin1(c)).displayFormat = QStringLiteral("##,###,##0.00");
        const OpcaoBordero o = d.isEmpty() ? OpcaoBordero::Nenhuma
                                           : OpcaoDoBordero(d.field(QStringLiteral("CODIGO_EMPRESA_COLIGADA")).value(),
                                                            d.field(QStringLiteral("CODIGO_BANCO")).value(),
                                                            d.field(QStringLiteral("CODIGO_FACTORING")).value());
        rbBanco->group()->setExclusive(false);
        rbBanco->setChecked(o == OpcaoBordero::Banco);
        rbFactoring->setChecked(o == OpcaoBordero::Factoring);
        rbBanco->group()->setExclusive(true);
    };
}

bool AbaNegociacao::Carrega(const QVariant& bordero, const QVariant& chave, const QVariant& retornadoCarteira)
{
    Ativa(retornadoCarteira);
    Q_Bordero->close();
    Q_Bordero->bind(QStringLiteral("sequencial"), bordero);
    Q_Bordero->bind(QStringLiteral("sequencial_titulo_receber"), chave);
    Q_Bordero->open();
    // The controls read the row before the display formats were set when it opened.
    emit DS_Bordero->dataChanged();
    return !Q_Bordero->isEmpty();
}

void AbaNegociacao::Ativa(const QVariant& retornadoCarteira) { cbRetornadoCarteira->setChecked(retornadoCarteira.toInt() == 1); }

} // namespace tulva::receivables
