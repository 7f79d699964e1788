// The quendal transit guide: the certificate cycle with reserved observations over a copy of the
// report ordered by product code, and its own closing block.
#include "layouts/certificates/ImpressaoGuiaTransitoQuendal.h"

#include "frame/Texto.h"
#include "layouts/certificates/ImpressaoCertificadoSanitarioQuendal.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// The row's template: item stands for the line of the product being printed. Weight is
// right-aligned in 15 places from 76 (up to 90) and quantity in 9 from 96 (up to 104), which
// leaves the volume clear at 115.
const Bloco kLinha = {
    {item, 5, comp17, campo("DESCRICAO")},
    {item, 76, comp17, mascara("PESO", ",0.000", alinhaDireita(15))},
    {item, 96, comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(9))},
    {item, 115, comp17, campo("NATUREZA_VOLUME")},
};

// These lines are absolute. The rows take 12 to 26 (fifteen from 12), so the block can start at
// 27; a change to the first line or the row count has to move it too. Each texto name is read from
// the note's texts, and the totals hook below fills three of them: quantidade_guia,
// estabelecimento and lacre_sif.
const Bloco kFecho = {
    {27, 18, comp17, campo("NOTAS")},
    {27, 58, comp17, texto("serie")},
    {27, 76, comp17, texto("peso")},
    {27, 96, comp17, texto("quantidade_guia")},
    {27, 122, comp17, texto("graus")},
    {29, 28, comp17, campo("PONTO_EMBARQUE")},
    {29, 84, comp17, texto("remetente")},
    {31, 28, comp17, literal("CARIMBO OFICIAL")},
    {31, 84, comp17, texto("consignatario")},
    {32, 35, comp17, texto("estabelecimento")},
    {32, 86, comp17, texto("embarcador")},
    {34, 33, comp17, texto("meio")},
    {34, 84, comp17, campo("DESTINO")},
    {35, 35, comp17, texto("hora_lacre")},
    {35, 84, comp17, texto("lacre_sif")},
    {37, 74, comp17, texto("vias")},
    {39, 72, comp17, campo("CIDADE")},
    {39, 98, normal, texto("dia")},
    {39, 110, normal, texto("mes")},
    {39, 128, normal, texto("ano4")},
};

// Puts a query in the form's place for as long as the guide prints, and the form's back after.
class RelatorioEmUso {
public:
    // original_ is saved in the initialiser list, before the body overwrites the form's pointer.
    RelatorioEmUso(FormularioCertificado& f, platform::Query& q) : f_(f), original_(f.Q_Relatorio) { f.Q_Relatorio = &q; }
    // Runs on an exception as well, so a failed print also leaves the form with its own query.
    ~RelatorioEmUso() { f_.Q_Relatorio = original_; }
    RelatorioEmUso(const RelatorioEmUso&) = delete;
    RelatorioEmUso& operator=(const RelatorioEmUso&) = delete;

private:
    FormularioCertificado& f_;
    platform::Query* original_;
};

} // namespace

void impressao_guia_transito_quendal(FormularioCertificado& f)
{
    // Bound to the form's own query before the swap. The form must already have a query, and that
    // query a database, as both are dereferenced here.
    platform::Query& relatorio = *f.Q_Relatorio;
    platform::Query ordenado(*relatorio.database());
    // The form's statement becomes a subquery, so it must return a PRODUTO column and must not end
    // in a semicolon.
    ordenado.setSql(u"SELECT * FROM ( "_s + relatorio.sql() + u" ) relatorio ORDER BY PRODUTO"_s);
    // The placeholders are still inside the wrapped text, so each needs its value again before the
    // open.
    for (const QString& nome : relatorio.paramNames())
        ordenado.bind(nome, relatorio.param(nome).value());
    ordenado.open();
    // Declared after ordenado and therefore destroyed before it: the form never points at a query
    // that is already gone.
    const RelatorioEmUso emUso(f, ordenado);

    CicloCertificado c;
    c.primeiraLinha = 12;
    c.linhasPagina = 15;
    c.linhaProduto = &kLinha;
    c.marcaNasLinhas = false;
    c.observacoes = Observacoes::Reservadas;
    c.larguraObservacoes = 126;
    c.colunaObservacoes = 5;
    c.inicio = [](FormularioCertificado& fo, EstadoCertificado& e) {
        RemetentePelaPalavraPlanta(fo, e, u"guia_transito_quendal"_s);
    };
    c.totais = [](FormularioCertificado& fo, EstadoCertificado& e) {
        // During the print this is the ordered copy, because the cycle reads the form's pointer
        // after the swap.
        const platform::Query& q = *fo.Q_Relatorio;
        QHash<QString, QString>& t = e.nota.textos;
        const QString sif = q.field(u"SIF"_s).asString();
        const QString origem = q.field(u"ESTABELECIMENTO_ORIGEM"_s).asString();
        t[u"quantidade_guia"_s] = frame::AlinhaDireita(platform::formatFloat(u",0.00"_s, e.quantidade), 9);
        // An empty origin with SIF 123 prints "S.I.F 123".
        t[u"estabelecimento"_s] = origem.isEmpty() ? u"S.I.F "_s + sif : origem;
        t[u"lacre_sif"_s] = fo.edNumeroLacre->text() + u" / S.I.F "_s + sif;
        // Comes last because the block reads the texts set above.
        ImprimeTotais(fo, e, kFecho);
    };
    ImprimeCertificado(f, c);
}

} // namespace tulva::layouts::certificates
