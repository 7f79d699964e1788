/*
 * Runs a CNAB 400 export from query to finished file, and holds the row tests that bank tables
 * share. GravaCnab400 moves the query itself and leaves the numbering to the file, so a bank's
 * callback only writes its records.
 */
#include "collection_files/RemessaBancos400.h"

#include "collection_files/ContratoRemessa.h"
#include "platform/Dataset.h"
#include "platform/Numbers.h"

namespace tulva::cob {

// The argument is the address of a pointer to the generation, hence two dereferences; passing the
// generation's own address would read its bytes as a pointer.
GeracaoRemessa& GeracaoDoEscritor(void* geracao) { return **static_cast<GeracaoRemessa* const*>(geracao); }

void TestaLayoutCnab400(int indiceLayout, const QString& banco)
{
    if (indiceLayout == 0) RecusaLayout(QStringLiteral("Layout \"CNAB240\" não disponível para o Banco %1.").arg(banco));
    if (indiceLayout != 1) RecusaLayout(QStringLiteral("Layout não disponível para o Banco %1.").arg(banco));
}

void GravaCnab400(const QString& caminho, platform::Dataset& consulta, const LayoutRegistro& header,
                  const std::function<void(ArquivoRemessaTexto&, const LinhaRegistro&)>& registrosDaLinha,
                  const LayoutRegistro& trailer)
{
    ArquivoRemessaTexto arquivo(caminho, 400);
    consulta.first();
    arquivo.grava(header, LinhaRegistro::DoDataset(consulta, 1, 0));
    // Number 0 lets the file count: with two records per row, two rows take 2 to 5 and the trailer
    // 6. n only serves refusal messages.
    for (int n = 1; !consulta.eof(); consulta.next(), ++n) registrosDaLinha(arquivo, LinhaRegistro::DoDataset(consulta, 0, n));
    consulta.first();
    arquivo.grava(trailer, LinhaRegistro::DoDataset(consulta, 0, 0));
    arquivo.conclui();
}

double NumeroColuna(const LinhaRegistro& linha, const QString& coluna)
{
    const QString texto = linha.coluna(coluna).trimmed();
    if (texto.isEmpty()) return 0;
    const std::optional<double> numero = platform::parseDecimal(texto);
    if (!numero)
        throw RemessaRecusada(QStringLiteral("O valor \"%1\" da coluna %2 não é um número (linha %3 da remessa, título %4).")
                                  .arg(texto, coluna).arg(linha.linhaDados).arg(linha.titulo));
    return *numero;
}

bool ColunaVazia(const LinhaRegistro& linha, const QString& coluna) { return linha.coluna(coluna).isEmpty(); }

Valor Aceite()
{
    return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S"; }, Fixo("A"), Fixo("N"));
}

} // namespace tulva::cob
