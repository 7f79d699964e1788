#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"

#include "platform/Connection.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes {

FabricaImportacaoDocumento& FabricaImportacao()
{
    static FabricaImportacaoDocumento fabrica;
    return fabrica;
}

QString NotaJaImportada(platform::Connection& banco, double empresa, const QString& chave)
{
    if (chave.trimmed().isEmpty()) return {};
    const auto existente = banco.exec(u"SELECT nota_entrada, data_entrada FROM tulva_mat.nota_entrada"
                                      " WHERE codigo_empresa = :empresa AND chave_acesso_nfe = :chave"
                                      " ORDER BY sequencial_nota_entrada LIMIT 1"_s,
                                      {{u"empresa"_s, empresa}, {u"chave"_s, chave}});
    if (existente.rowCount() == 0) return {};
    return u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\n"
           "Documento: %1\r\nData de Entrada: %2"_s.arg(existente.value(0, 0).toString(),
                                                         existente.value(0, 1).toDateTime().toString(u"dd/MM/yyyy"_s));
}

std::optional<double> FornecedorPorCnpj(platform::Connection& banco, const QString& cnpj)
{
    const auto fornecedor = banco.exec(u"SELECT f.codigo_fornecedor FROM tulva_mat.fornecedor f"
                                       " JOIN tulva_ven.entidade e ON e.id_entidade = f.id_entidade"
                                       " WHERE e.cpf_cnpj = :cnpj ORDER BY f.codigo_fornecedor LIMIT 1"_s,
                                       {{u"cnpj"_s, cnpj}});
    if (fornecedor.rowCount() == 0) return std::nullopt;
    return fornecedor.value(0, 0).toDouble();
}

} // namespace tulva::entry_notes
