/*
 * Borrows company 1's outgoing-note settings for a while and gives them back. The first
 * constructor reads the present values in one query, ajusta overwrites them, and the destructor
 * writes the kept ones back over the same connection, which must outlive the object. Two flags
 * raised by ajusta tell the destructor whether the note sequence and the NF-e setting were
 * touched; the line of business, layout and form control go back in any case.
 */
#include "host/LeiauteDaEmpresa.h"

#include "platform/Error.h"

#include <QTextStream>

namespace tulva::host {

LeiauteDaEmpresa::LeiauteDaEmpresa(platform::Connection& banco, int empresaSequencia)
    : banco_(banco), empresaSequencia_(empresaSequencia)
{
    // The sequence and the NF-e setting are subqueries, so a missing row gives NULL there instead
    // of losing the whole result. The row count then depends only on company 1 and config_tulva.
    const platform::Result antes = banco_.exec(
        QStringLiteral("SELECT e.ramo_atividade, c.imprime_nota_saida, c.controla_formulario,"
                       "       (SELECT s.sequencia_nota FROM tulva_mat.nota_saida_sequencia s WHERE s.codigo_empresa = :s),"
                       "       (SELECT p.utiliza_nfe FROM tulva_ven.parametros p WHERE p.codigo_empresa = 1)"
                       "  FROM tulva_fis.empresa e CROSS JOIN tulva.config_tulva c WHERE e.codigo_empresa = 1"),
        {{QStringLiteral("s"), empresaSequencia_}});
    if (antes.rowCount() != 1) throw platform::Error(QStringLiteral("A empresa 1 ou a configuração não existem"));
    ramo_ = antes.value(0, 0);
    leiaute_ = antes.value(0, 1);
    controla_ = antes.value(0, 2);
    sequencia_ = antes.value(0, 3);
    haSequencia_ = !antes.isNull(0, 3);
    nfe_ = antes.value(0, 4);
}

// Once the delegated constructor has returned, the object counts as made. If ajusta throws
// halfway, the destructor still runs and takes back what was already written.
LeiauteDaEmpresa::LeiauteDaEmpresa(platform::Connection& banco, const Ajuste& ajuste)
    : LeiauteDaEmpresa(banco, ajuste.empresaSequencia)
{
    ajusta(ajuste);
}

void LeiauteDaEmpresa::ajusta(const Ajuste& ajuste)
{
    // The kept number belongs to one company. An object made for company 1 refuses settings that
    // name company 2, whose number would otherwise land in company 1's row.
    if (ajuste.empresaSequencia != empresaSequencia_)
        throw platform::Error(QStringLiteral("A sequência ajustada não é a da empresa guardada"));
    if (!ajuste.ramo.isEmpty())
        banco_.execute(QStringLiteral("UPDATE tulva_fis.empresa SET ramo_atividade = :r WHERE codigo_empresa = 1"),
                       {{QStringLiteral("r"), ajuste.ramo}});
    banco_.execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_nota_saida = :n, controla_formulario = 0"),
                   {{QStringLiteral("n"), ajuste.leiaute}});
    // This tests whether a number was given, not its value, so 0 is written like any other.
    if (ajuste.sequencia) {
        banco_.execute(QStringLiteral("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = :v WHERE codigo_empresa = :s"),
                       {{QStringLiteral("v"), *ajuste.sequencia}, {QStringLiteral("s"), empresaSequencia_}});
        sequenciaAjustada_ = true;
    }
    if (ajuste.semNFe) {
        banco_.execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1"));
        nfeAjustada_ = true;
    }
}

LeiauteDaEmpresa::~LeiauteDaEmpresa()
{
    try {
        banco_.execute(QStringLiteral("UPDATE tulva_fis.empresa SET ramo_atividade = :r WHERE codigo_empresa = 1"),
                       {{QStringLiteral("r"), ramo_}});
        banco_.execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_nota_saida = :n, controla_formulario = :c"),
                       {{QStringLiteral("n"), leiaute_}, {QStringLiteral("c"), controla_}});
        if (sequenciaAjustada_ && haSequencia_)
            banco_.execute(QStringLiteral("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = :v WHERE codigo_empresa = :s"),
                           {{QStringLiteral("v"), sequencia_}, {QStringLiteral("s"), empresaSequencia_}});
        if (nfeAjustada_)
            banco_.execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_nfe = :u WHERE codigo_empresa = 1"),
                           {{QStringLiteral("u"), nfe_}});
    } catch (const std::exception& e) {
        // A destructor does not throw: the road's own result stands, and the settings left are said.
        QTextStream(stderr) << "As configurações da empresa 1 não voltaram ao que eram: " << e.what() << Qt::endl;
    }
}

} // namespace tulva::host
