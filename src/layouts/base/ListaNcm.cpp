// The NCM classifications of a note's products, listed on a form's grid.
#include "layouts/base/ListaNcm.h"

#include "platform/Connection.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

// Reads the distinct classification pairs of a note as ready-made texts and places such texts on a
// form's grid. The two functions share no state: the list from ClassificacoesNota is what
// ImprimeClassificacoes takes, in the same order.
QStringList ClassificacoesNota(platform::Connection& banco, EtiquetaPrograma etiqueta, double sequencialNotaSaida)
{
    // The inner joins drop products without a classification, and DISTINCT merges items that share
    // one.
    const platform::Result r = banco.exec(Etiqueta(etiqueta) + uR"(
        SELECT DISTINCT cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal
          FROM tulva_fis.classificacao_fiscal cf
          JOIN tulva_ven.produto p ON p.sequencial_classificacao_fiscal = cf.sequencial_classificacao_fiscal
          JOIN tulva_ven.item_saida_produto ns ON ns.sequencial_produto = p.sequencial_produto
         WHERE ns.sequencial_nota_saida = :seq_nota
         ORDER BY cf.codigo_classificacao, classificacao_fiscal)"_s,
                                          {{u"seq_nota"_s, sequencialNotaSaida}});
    QStringList entradas;
    for (int i = 0; i < r.rowCount(); ++i)
        entradas << r.value(i, 0).toString() + u'-' + r.value(i, 1).toString();
    return entradas;
}

int ImprimeClassificacoes(platform::MatrixPrinter& impressora, const QStringList& entradas, const GradeNcm& grade)
{
    int impressas = 0;
    for (int linha : grade.linhas)
        for (int coluna : grade.colunas) {
            // Tested before each cell: with 2 lines and 3 columns, 4 entries stop at the second
            // line's second column and return 4, while 8 entries fill the grid and return 6.
            if (impressas >= entradas.size()) return impressas;
            impressora.ImpF(linha, coluna, entradas.at(impressas++), grade.fonte);
        }
    return impressas;
}

} // namespace tulva::layouts
