# Озерная форель (Salmo trutta lacustris)
system name:ozernaya forel
name:Озерная форель
caught name:озерную форель
maximal weight:10000
minimal weight:500
maximal depth:2500
minimal depth:150
favourite depth:bottom-55:center-60:top-40
filter:3
status:1
force:8
endurance:320
accuracy:10
day activity:80
night activity:20
price:10
rate:100
valuable weight:800
power:60
experience:3
exp rate:80
<!nsd
живец:96:bio
Червь:45:bio
Икра:80:bio
Мормыш:60:bio
blesna s:60:kolebl
blesna m:80:kolebl
blesna b:95:kolebl
vobler m:80:minnow
vobler b:90:minnow
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
