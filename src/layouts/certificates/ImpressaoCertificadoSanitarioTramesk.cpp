// The tramesk sanitary certificate: the cycle's values and the form's position tables.
#include "layouts/certificates/ImpressaoCertificadoSanitarioTramesk.h"

#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// Fills a CicloCertificado with this form's row table, limits and two functions, then passes it to
// ImprimeCertificado. Most totals come straight from the query through campo, so the start
// function has one text to store, the consignee, which kTotais prints by the same name.
const Bloco kLinha = {
    {item, 6, comp17, campo("DESCRICAO")},
    {item, 70, comp17, mascara("PESO", ",0.000", alinhaDireita(15))},
    {item, 83, comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))},
    {item, 102, comp17, campo("NATUREZA_VOLUME")},
};

const Bloco kTotais = {
    {24, 22, comp17, campo("NOTAS")},
    {24, 52, comp17, texto("serie")},
    {24, 110, comp17, literal("Temp.: ") + texto("graus")},
    {26, 90, comp17, campo("REMETENTE")},
    {27, 35, comp17, campo("MARCA")},
    {27, 90, comp17, texto("consignatario")},
    {28, 90, comp17, campo("EMBARCADOR")},
    {29, 50, comp17, texto("placa")},
    {29, 90, comp17, campo("DESTINO")},
    {30, 35, comp17, texto("hora_lacre")},
    {30, 90, comp17, texto("lacre")},
    {34, 55, normal, campo("CIDADE") + literal(",")},
    {34, 88, normal, texto("dia")},
    {34, 102, normal, texto("mes")},
    {34, 129, normal, texto("ano")},
};

} // namespace

void ImpressaoCertificadoSanitarioTramesk(FormularioCertificado& f)
{
    CicloCertificado c;
    c.primeiraLinha = 14;
    c.linhasPagina = 10;
    c.linhaProduto = &kLinha;
    c.marcaColuna = 124;
    c.fechoAsteriscos = 73;
    c.fechoColuna = 6;
    c.colunaObservacoes = 6;
    // Storing the consignee at the start fixes its value; a campo entry would follow the cursor as
    // the query advances.
    c.inicio = [](FormularioCertificado& fo, EstadoCertificado& e) {
        e.nota.textos[u"consignatario"_s] = fo.Q_Relatorio->field(u"CONSIGNATARIO"_s).asString();
    };
    // No capture is needed, since kTotais has static storage and outlives the cycle.
    c.totais = [](FormularioCertificado& fo, EstadoCertificado& e) { ImprimeTotais(fo, e, kTotais); };
    ImprimeCertificado(f, c);
}

void impressao_certificado_sanitario_tramesk(FormularioCertificado& f) { ImpressaoCertificadoSanitarioTramesk(f); }

} // namespace tulva::layouts::certificates
