// The producer line of a note's company and the driver of its load, printed at a form's foot.
#include "layouts/base/ProdutorMotorista.h"

#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/Settings.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

// Reads one setting for each code in `empresas`; a code left out of that list is never looked up,
// so it prints the company's own name even if the section has a setting for it.
NomesProdutor NomesProdutor::LeConfiguracao(const QString& secao, std::initializer_list<int> empresas)
{
    NomesProdutor nomes;
    for (int empresa : empresas) {
        const QString nome = platform::setting(secao + u"/razao_social_empresa_"_s + QString::number(empresa)).trimmed();
        // Blank settings are not stored, so that the lookup in Nome misses them and falls back to
        // the legal name instead of printing nothing.
        if (!nome.isEmpty()) nomes.porEmpresa_.insert(empresa, nome);
    }
    return nomes;
}

QString NomesProdutor::Nome(const QVariant& codigoEmpresa, const QString& razaoSocial) const
{
    // A Null code would convert to 0 and could pick up the name stored for a company 0, so it is
    // answered before the lookup.
    if (platform::isNull(codigoEmpresa)) return razaoSocial;
    return porEmpresa_.value(codigoEmpresa.toInt(), razaoSocial);
}

QString LinhaProdutor(const NomesProdutor& nomes, const QVariant& codigoEmpresa, const QString& razaoSocial,
                      const QString& sif)
{
    // The SIF is trimmed only for this test; the line prints it as it came. Name "X" and SIF "123"
    // give "MERCADORIA PRODUZIDA POR X SIF 123".
    if (sif.trimmed().isEmpty()) return {};
    return u"MERCADORIA PRODUZIDA POR "_s + nomes.Nome(codigoEmpresa, razaoSocial) + u" SIF "_s + sif;
}

std::optional<QString> MotoristaCarga(platform::Connection& banco, EtiquetaPrograma etiqueta,
                                      const QVariant& sequencialRomaneio)
{
    // Without a load there is nothing to look up, so no statement is run.
    if (platform::isNull(sequencialRomaneio)) return std::nullopt;
    const platform::Result r = banco.exec(Etiqueta(etiqueta) + uR"(
        SELECT r.sequencial_romaneio, r.codigo_motorista, f.nome AS nome_motorista
          FROM tulva_ven.romaneio r
          JOIN tulva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
         WHERE r.sequencial_romaneio = :sequencial_romaneio)"_s,
                                          {{u"sequencial_romaneio"_s, sequencialRomaneio.toDouble()}});
    // The inner join gives no row when the load has no driver code or the code has no employee, so
    // those cases end here together with a missing load.
    if (r.rowCount() == 0) return std::nullopt;
    return r.isNull(0, 2) ? QString() : r.value(0, 2).toString();
}

} // namespace tulva::layouts
