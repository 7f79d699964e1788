// The pauta fiscal table: the products a note sells below the tax agency's reference price.
#include "layouts/base/PautaFiscal.h"

#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

std::optional<double> TabelaPauta(platform::Connection& banco, EtiquetaPrograma etiqueta)
{
    const platform::Result r = banco.exec(Etiqueta(etiqueta) + u" SELECT tabela_pauta FROM tulva.config_tulva"_s);
    if (r.rowCount() == 0 || r.isNull(0, 0)) return std::nullopt;
    return r.value(0, 0).toDouble();
}

QHash<double, double> PrecosPauta(platform::Connection& banco, EtiquetaPrograma etiqueta, double sequencialNotaSaida,
                                  double tabelaPauta)
{
    const platform::Result r = banco.exec(Etiqueta(etiqueta) + uR"(
        SELECT ip.sequencial_produto, ip.preco_tabela AS preco
          FROM tulva_ven.item_preco ip
         WHERE ip.sequencial_tabela_preco = :tabela
           AND ip.sequencial_produto IN (SELECT i.sequencial_produto FROM tulva_ven.item_saida_produto i
                                          WHERE i.sequencial_nota_saida = :nota))"_s,
                                          {{u"tabela"_s, tabelaPauta}, {u"nota"_s, sequencialNotaSaida}});
    QHash<double, double> precos;
    for (int i = 0; i < r.rowCount(); ++i)
        if (!r.isNull(i, 1)) precos.insert(r.value(i, 0).toDouble(), r.value(i, 1).toDouble());
    return precos;
}

int ImprimePautaFiscal(platform::MatrixPrinter& impressora, platform::Dataset& itens,
                       const QHash<double, double>& precos, const GradePauta& grade)
{
    int contados = 0;
    int linha = grade.primeiraLinha;
    int colunaProduto = grade.colunaProduto;
    int colunaPreco = grade.colunaPreco;
    bool tituloImpresso = false;
    bool topoDaColuna = true;
    for (itens.first(); !itens.eof(); itens.next()) {
        if (itens.field(u"CODIGO_PRODUTO"_s).isNull()) continue;
        const auto preco = precos.constFind(itens.field(u"SEQUENCIAL_PRODUTO"_s).asFloat());
        if (preco == precos.constEnd() || !(*preco > itens.field(u"VALOR_UNITARIO"_s).asFloat())) continue;
        ++contados;
        if (linha >= grade.ultimaLinha || contados > grade.maximo) continue;
        if (topoDaColuna) {
            if (!tituloImpresso) impressora.Imp(grade.linhaTitulo, grade.colunaTitulo, grade.titulo);
            tituloImpresso = true;
            impressora.Imp(grade.linhaCabecalho, colunaProduto, grade.cabecalho);
            topoDaColuna = false;
        }
        ++linha;
        impressora.Imp(linha, colunaProduto, frame::AlinhaDireita(itens.field(u"CODIGO_PRODUTO"_s).asString(), 7));
        impressora.Imp(linha, colunaPreco, frame::AlinhaDireita(platform::formatFloat(u"#,###,##0.00"_s, *preco), 12));
        if (linha + 1 > grade.ultimaLinha) {
            linha = grade.linhaVolta;
            colunaProduto += grade.passoColunas;
            colunaPreco += grade.passoColunas;
            topoDaColuna = true;
        }
    }
    return contados;
}

} // namespace tulva::layouts
